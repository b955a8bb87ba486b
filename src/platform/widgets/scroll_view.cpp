/*
 * Moves the content along one axis by drags, wheel turns and the speed they leave behind. `Drag`
 * and `Wheel` feed one velocity, which `Tick` spends and reduces each frame while no drag is on.
 * The content's local position is the only record of the scroll position, and `_placed` lets
 * `Tick` tell this view's moves from those of other code, which end the coasting.
 */
#include "platform/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/time.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

/// The share of its speed that coasting content keeps from one frame to the next.
constexpr float kGlide = 0.94f;
/// How much of the newest finger movement goes into the fling; the rest smooths a jittery finger.
constexpr float kFlingResponse = 0.4f;
/// Canvas units a second.
constexpr float kRestSpeed = 5.0f;
constexpr float kWheelSpeed = 900.0f;

}  // namespace

void ScrollView::Inject(Container& container) {
    container.Fill(_tweens);
}

void ScrollView::OnEnable() {
    StopMovement();
    _isDragged = false;
    _placed = _reported = _content.transform().localPosition();
}

float ScrollView::horizontalNormalizedPosition() const {
    return NormalizedPosition().x;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    Transform& content = _content.transform();
    // Content 1000 wide in a view 400 wide has a slack of 300, so 0 puts it at x = 300, 0.5 at 0
    // and 1 at -300.
    content.SetLocalPosition({Slack().x * (1.0f - 2.0f * position), content.localPosition().y});
}

Tween ScrollView::TweenHorizontalNormalizedPosition(Tweens& tweens, float to, float duration) {
    const auto glide = [this, to, from = horizontalNormalizedPosition()](float t) {
        SetHorizontalNormalizedPosition(std::lerp(from, to, t));
    };
    // Started with this view as its target, which is what `Drag` passes to `Kill`.
    return tweens.Start(this, TweenProperty::Scroll, duration, glide).During(lifetime());
}

void ScrollView::Drag(Vector2 pixels) {
    // Only the first movement of a drag kills the tween, which would otherwise pull the content
    // away from the finger.
    if (!std::exchange(_isDragged, true)) _tweens->Kill(this);
    const float distance = transform().localToWorld().Inverse().Direction(pixels)[_axis];
    // From rest, two frames of movement at 1000 units a second give 400 and then 640.
    _velocity = std::lerp(_velocity, distance / kFrameSeconds, kFlingResponse);
    MoveBy(distance);
}

void ScrollView::EndDrag() {
    _isDragged = false;
    _hasDragEnded = true;
}

void ScrollView::Wheel(float notches) {
    // Turning the wheel away goes back: to the left, or to the top.
    _velocity += (_axis == 0 ? notches : -notches) * kWheelSpeed;
    // Takes over the current position, so that an earlier move by other code does not make the
    // next `Tick` drop this new speed.
    _placed = _content.transform().localPosition();
}

void ScrollView::Tick() {
    const bool wasMovedByCode = _content.transform().localPosition() != _placed;
    if (!_isDragged) {
        // Tested before the move, so a tween or a direct write wins over coasting. A single notch
        // starts at 900 and falls below the rest speed after 84 frames.
        if (wasMovedByCode || std::abs(_velocity) < kRestSpeed) StopMovement();
        if (_velocity != 0.0f) MoveBy(_velocity * kFrameSeconds);
        _velocity *= kGlide;
    }
    _placed = _content.transform().localPosition();
    const bool hasMoved = std::exchange(_reported, _placed) != _placed;
    // The drag flag comes first in the test so that it is cleared even when the content has also
    // moved.
    if (std::exchange(_hasDragEnded, false) || hasMoved) onValueChanged(NormalizedPosition());
}

Vector2 ScrollView::Slack() const {
    return glm::max(_content.size() - gameObject().Get<RectTransform>().size(), 0.0f) / 2.0f;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 slack = Slack();
    const Vector2 position = _content.transform().localPosition();
    const auto along = [&](int axis) {
        // The inverse of the setter: with a slack of 300, x = -150 gives (1 + 0.5) / 2 = 0.75.
        // Content that fits has no slack and reports 0, which also avoids a division by zero.
        return slack[axis] > 0.0f ? (1.0f - position[axis] / slack[axis]) / 2.0f : 0.0f;
    };
    return {along(0), along(1)};
}

void ScrollView::MoveBy(float distance) {
    const float slack = Slack()[_axis];
    if (slack == 0.0f) return;
    _placed = _content.transform().localPosition();
    _placed[_axis] = std::clamp(_placed[_axis] + distance, -slack, slack);
    _content.transform().SetLocalPosition(_placed);
}

}  // namespace inkpaw
