#pragma once

#include "platform/base/event.hpp"
#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class RectTransform;

/// Clips what is below it to its rectangle, and lets the player drag, fling and wheel its content along one axis, in
/// real time. It takes touches anywhere in its rectangle.
class ScrollView : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// `content` is a child, and its local position is the scroll position: code may write or tween it.
    ScrollView(RectTransform& content, Axis axis);

    /// Raised in each frame in which the content has moved, and in the one in which a drag ends, with the normalised
    /// position.
    Event<Vector2> onValueChanged;

    /// 0 shows the left end, 1 the right end.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    Tween TweenHorizontalNormalizedPosition(Tweens& tweens, float to, float duration);
    /// Ends the coasting.
    void StopMovement();
};

}  // namespace inkpaw
