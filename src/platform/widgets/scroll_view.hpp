#pragma once

#include "platform/base/event.hpp"
#include "platform/base/math.hpp"
#include "platform/base/tickable.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class RectTransform;

/// Clips what is below it to its rectangle, and lets the player drag, fling and wheel its content along one axis, in
/// real time. It takes touches anywhere in its rectangle.
class ScrollView : public Component, public Tickable {
public:
    enum class Axis { Horizontal, Vertical };

    /// `content` is a child, and its local position is the scroll position: code may write or tween it.
    ScrollView(RectTransform& content, Axis axis) : _content(content), _axis(axis == Axis::Horizontal ? 0 : 1) {}

    /// Raised in each frame in which the content has moved, and in the one in which a drag ends, with the normalised
    /// position.
    Event<Vector2> onValueChanged;

    /// 0 shows the left end, 1 the right end.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    Tween TweenHorizontalNormalizedPosition(Tweens& tweens, float to, float duration);
    /// Ends the coasting.
    void StopMovement() { _velocity = 0.0f; }

    /// For the event system. `pixels` is how far the pointer moved on the screen in this frame.
    void Drag(Vector2 pixels);
    void EndDrag();
    void Wheel(float notches);

    void Tick() override;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    /// How far the content can move to either side of the centre, in canvas units.
    Vector2 Slack() const;
    Vector2 NormalizedPosition() const;
    void MoveBy(float distance);

    RectTransform& _content;
    int _axis;
    Tweens* _tweens = nullptr;
    /// Canvas units a second.
    float _velocity = 0.0f;
    bool _isDragged = false;
    bool _hasDragEnded = false;
    /// Where this view last put the content, and where it last reported it.
    Vector2 _placed{};
    Vector2 _reported{};
};

}  // namespace inkpaw
