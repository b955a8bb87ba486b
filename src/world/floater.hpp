#pragma once

#include "platform/base/tickable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Time;

/// Makes its object's body behave like a bath toy: it floats on water, and rights itself when it has tipped over.
class _Floater : public Component, public ContactListener, public Tickable {
public:
    /// `height` is that of the body at scale 1.
    explicit _Floater(float height) : _height(height) {}

    void OnTriggerStay(Collider& other) override;
    void Tick() override;

private:
    void Inject(Container& container) override;
    /// Degrees anticlockwise from upright, -180 to 180.
    float Tilt() const;
    void TurnUpright(float share);

    float _height;
    Rigidbody* _body = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
