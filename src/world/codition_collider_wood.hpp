#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

class PhysicsWorld;

/// Tests whether a ray is clear of planks.
class _CoditionColliderWood {
public:
    explicit _CoditionColliderWood(PhysicsWorld& physics) : _physics(physics) {}

    /// False only when the first thing that the ray hits is a plank.
    bool IsSatisfyCodition(Vector2 posStart, Vector2 direction, float distance) const;

private:
    PhysicsWorld& _physics;
};

}  // namespace inkpaw
