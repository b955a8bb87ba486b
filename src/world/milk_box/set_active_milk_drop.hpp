#pragma once

#include "core/updateable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Looks now and then whether its drop has fallen out of the level, and switches it off if so.
class _SetActiveMilkDrop : public Component, public _IUpdateable {
public:
    static _SetActiveMilkDrop& Build(GameObject& object);

    void OnUpdate(float deltaTime) override;

private:
    void OnCreate() override { _myTrf = &transform(); }

    Transform* _myTrf = nullptr;
    /// Seconds.
    float _timeCheckPos = 0.0f;
    float _maxTimeCheckPos = 3.0f;
    int _valuePosYInActive = -8;
};

}  // namespace inkpaw
