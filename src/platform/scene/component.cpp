/*
 * Forwards to the owning object, so a component must be attached first.
 */
#include "platform/scene/component.hpp"

#include "platform/scene/game_object.hpp"

namespace inkpaw {

Transform& Component::transform() const {
    return _gameObject->transform();
}

Scene& Component::scene() const {
    return _gameObject->scene();
}

const Lifetime& Component::lifetime() const {
    return _gameObject->lifetime();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Runs `OnEnable` or `OnDisable` before returning if the live state changes; before `OnCreate`
    // it runs neither.
    _gameObject->Settle(*this);
}

}  // namespace inkpaw
