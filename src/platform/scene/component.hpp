#pragma once

#include <cstdint>

#include "platform/base/lifetime.hpp"

namespace inkpaw {

class Container;
class GameObject;
class Scene;
class Transform;

/// A piece of behaviour or data on a scene object.
///
/// Its hooks come in this order: `Inject`; `OnCreate` when the object is first active; `OnEnable`; `OnStart` in the
/// next start phase; then `OnDisable` and `OnEnable` as it is switched. One that is also `Tickable` gets a call every
/// frame, from the frame after it was switched on. When the whole scene goes, only destructors run.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// These four cannot be used in a constructor.
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    const Lifetime& lifetime() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool isLive() const { return _isLive; }

protected:
    virtual void Inject(Container& /*container*/) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Code wrote the place, rotation, scale or parent of the object or of one above it. Only while live.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    std::int64_t _enabledFrame = 0;
    bool _enabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _isStarted = false;
};

}  // namespace inkpaw
