#pragma once

#include <functional>

#include "platform/base/tickable.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Gives its object a container of its own, and ticks that container's services while the object is shown.
class Context : public Component, public Tickable {
public:
    explicit Context(Container& parent) : _container(&parent) {}

    Container& container() { return _container; }
    void Tick() override;

private:
    Container _container;
};

/// Adds bindings to a container when the scene is composed.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Fills the container of one new object, which it is given as well so that it can bind the object's components.
using ObjectInstaller = std::function<void(Container&, GameObject&)>;

}  // namespace inkpaw
