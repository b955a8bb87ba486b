#include "world/floater.hpp"

#include <algorithm>
#include <cmath>

#include "core/tags.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr float kGravity = 9.81f;
/// The share of its height that is under water when it floats at rest.
constexpr float kDraught = 0.3f;
/// Per second, at that draught.
constexpr float kSinkingDrag = 6.0f;
constexpr float kDriftingDrag = 1.5f;
/// Degrees. Up to this it lies as the ground has it, so that it can rest on a slope.
constexpr float kEasyTilt = 28.0f;
/// Degrees beyond that, over which the righting builds up.
constexpr float kRightingRamp = 10.0f;
/// The lever on which its own weight rights it, as a share of its height.
constexpr float kRightingLever = 0.6f;
constexpr float kRightAngle = 90.0f;

}  // namespace

void _Floater::Inject(Container& container) {
    container.Fill(_time);
    _body = &gameObject().Get<Rigidbody>();
}

void _Floater::OnTriggerStay(Collider& other) {
    if (!HasTag(other.gameObject(), _TagInGame::Water)) return;
    const float height = _height * std::abs(transform().localScale().y);
    const float depth = other.bounds().max.y - (transform().position().y - height / 2.0f);
    const float lift = std::clamp(depth / height, 0.0f, 1.0f) / kDraught;
    const Vector2 drag = _body->velocity() * Vector2{kDriftingDrag, kSinkingDrag};
    _body->AddForce(_body->mass() * lift * (Vector2{0.0f, kGravity} - drag));
    TurnUpright(Tilt() / kRightAngle);
}

void _Floater::Tick() {
    // Forces pile up until the next physics step, and a pause has none.
    if (_time->timeScale <= 0.0f) return;
    const float tilt = Tilt();
    const float excess = std::abs(tilt) - kEasyTilt;
    if (excess > 0.0f) TurnUpright(std::copysign(std::min(excess / kRightingRamp, 1.0f), tilt));
}

float _Floater::Tilt() const {
    const Vector2 up = transform().localToWorld().y;
    return glm::degrees(std::atan2(-up.x, up.y));
}

void _Floater::TurnUpright(float share) {
    const float lever = kRightingLever * _height * std::abs(transform().localScale().y);
    _body->AddTorque(-share * _body->mass() * kGravity * lever);
}

}  // namespace inkpaw
