/*
 * Works out a widget's size and position from its anchors and its parent's rectangle. A layout
 * pass finds the new anchor point, keeps the object's offset from the previous one, and then goes
 * down to the children, whose anchor points depend on this size.
 */
#include "platform/widgets/rect_transform.hpp"

#include <glm/common.hpp>

#include "platform/scene/game_object.hpp"

namespace inkpaw {

void RectTransform::Inject(Container& /*container*/) {
    Layout();
}

Vector2 RectTransform::size() const {
    const Vector2 span = _placement.anchorMax - _placement.anchorMin;
    // Anchors at 0 and 1 in a parent 400 wide, with a size of -20, give 400 * 1 - 20 = 380.
    // Anchors that coincide need no look at the parent.
    return span == Vector2{} ? _placement.size : ParentSize() * span + _placement.size;
}

Rect RectTransform::screenRect() const {
    const Affine& toScreen = transform().localToWorld();
    const Vector2 local = size();
    return Rect::Around(toScreen.origin, glm::abs(toScreen.x) * local.x + glm::abs(toScreen.y) * local.y);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    _placement.size = size;
    Layout();
}

Vector2 RectTransform::anchoredPosition() const {
    return _anchorPoint ? transform().localPosition() - *_anchorPoint : _placement.position;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Layout();
    transform().SetLocalPosition(*_anchorPoint + position);
}

Vector2 RectTransform::ParentSize() const {
    const Transform* parent = transform().parent();
    const auto* around = parent ? parent->gameObject().Find<RectTransform>() : nullptr;
    return around ? around->size() : Vector2{};
}

void RectTransform::Layout() {
    // Read before `_anchorPoint` changes, since it is measured from the old point; this keeps any
    // movement of the transform since the last pass. The first pass has no old point and takes the
    // placement's position.
    const Vector2 offset = anchoredPosition();
    // Measured from the parent's centre: both anchors at 0 in a parent 200 wide give 200 * (0 -
    // 0.5) = -100, its left edge.
    _anchorPoint = ParentSize() * ((_placement.anchorMin + _placement.anchorMax) / 2.0f - 0.5f);
    transform().SetLocalPosition(*_anchorPoint + offset);
    for (const Transform* child : transform().children()) {
        if (auto* inside = child->gameObject().Find<RectTransform>()) inside->Layout();
    }
}

GameObject& AddWidget(GameObject& parent, const char* name, const Placement& placement) {
    GameObject& widget = parent.AddChild(name);
    widget.Add<RectTransform>(placement).Layout();
    return widget;
}

}  // namespace inkpaw
