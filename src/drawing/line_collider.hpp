#pragma once

#include <cstdint>

#include "drawing/reset_lineable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class CircleCollider;
class Collider;
class PolygonCollider;

enum class _TypeColliderLine : std::uint8_t { DisableAllCollider, OnlyPolygonCollider, OnlyCircleCollider };

/// A line's two colliders, of which at most one is on: the polygon of a closed line or the circle of a ball.
class _LineCollider : public Component, public _IResetLineable {
public:
    _LineCollider(CircleCollider& circle, PolygonCollider& polygon)
        : _circleCollider(circle), _polygonCollider(polygon) {}

    _TypeColliderLine typeColliderLine() const { return _typeColliderLine; }
    CircleCollider& circleCollider() const { return _circleCollider; }
    PolygonCollider& polygonCollider() const { return _polygonCollider; }
    /// Null while both are off.
    Collider* activeCollider() const;

    /// Leaves the trigger flags as they are.
    void SetColliderLine(_TypeColliderLine type);
    void SetTriggerPolygon(bool isTrigger);
    void SetTriggerCircleCollider(bool isTrigger);
    void ResetLine() override;

private:
    _TypeColliderLine _typeColliderLine = _TypeColliderLine::DisableAllCollider;
    CircleCollider& _circleCollider;
    PolygonCollider& _polygonCollider;
};

}  // namespace inkpaw
