/*
 * Declares the installer that carries the bull dog's components from Build to the container.
 */
#pragma once

#include "platform/inject/context.hpp"
#include "platform/scene/component.hpp"
#include "world/bull_dog/bull_dog_parts.hpp"

namespace inkpaw {

/// Binds the bull dog's services and his end-of-line action.
class _BullDogInstaller : public Component, public Installer {
public:
    struct Settings {
        Transform& transform;
        SkeletonAnimation& skeletonAnimation;
        Rigidbody& rigidbody2D;
        BoxCollider& collider2D;
    };

    explicit _BullDogInstaller(const Settings& settings) : _settings(settings) {}

    void InstallBindings(Container& container) override;

private:
    static _DataNameAnimBullDog SetNameAnimBullDog();

    // Copying the struct copies references only, so the four components must live as long as the
    // installer and the parts bound to them.
    Settings _settings;
};

}  // namespace inkpaw
