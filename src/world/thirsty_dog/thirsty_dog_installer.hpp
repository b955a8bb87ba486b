/*
 * Ties the dog's scene parts, given as references, to the container bindings made from them.
 */
#pragma once

#include "platform/inject/context.hpp"
#include "platform/scene/component.hpp"
#include "world/thirsty_dog/thirsty_dog_parts.hpp"

namespace inkpaw {

/// Binds the thirsty dog's services.
class _ThirstyDogInstaller : public Component, public Installer {
public:
    // Holds references only, so both objects must outlive the installer and whatever it binds to
    // them.
    struct Settings {
        Transform& transform;
        SkeletonAnimation& skeletonAnimation;
    };

    explicit _ThirstyDogInstaller(const Settings& settings) : _settings(settings) {}

    void InstallBindings(Container& container) override;

private:
    static _DataNameAnimThirstyDog SetNameAnimThirstyDog();

    Settings _settings;
};

}  // namespace inkpaw
