/*
 * Keeps the stored collider type and the on/off state of both colliders in step, with
 * SetColliderLine as the one place that changes them.
 */
#include "drawing/line_collider.hpp"

#include "platform/physics/collider.hpp"

namespace inkpaw {

Collider* _LineCollider::activeCollider() const {
    if (_typeColliderLine == _TypeColliderLine::OnlyPolygonCollider) return &_polygonCollider;
    if (_typeColliderLine == _TypeColliderLine::OnlyCircleCollider) return &_circleCollider;
    return nullptr;
}

void _LineCollider::SetColliderLine(_TypeColliderLine type) {
    _typeColliderLine = type;
    // Both are set on every call, so a switch from one shape to the other cannot leave the first
    // one on.
    _polygonCollider.SetEnabled(type == _TypeColliderLine::OnlyPolygonCollider);
    _circleCollider.SetEnabled(type == _TypeColliderLine::OnlyCircleCollider);
}

void _LineCollider::SetTriggerPolygon(bool isTrigger) {
    _polygonCollider.SetTrigger(isTrigger);
}

void _LineCollider::SetTriggerCircleCollider(bool isTrigger) {
    _circleCollider.SetTrigger(isTrigger);
}

void _LineCollider::ResetLine() {
    SetColliderLine(_TypeColliderLine::DisableAllCollider);
}

}  // namespace inkpaw
