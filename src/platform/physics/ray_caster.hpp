#pragma once

#include <span>
#include <vector>

#include "platform/physics/physics_world.hpp"

class b2Fixture;
class b2World;

namespace inkpaw {

/// Finds the colliders along a ray, by the rules of `PhysicsWorld::RaycastAll`.
class RayCaster {
public:
    explicit RayCaster(const b2World& world) : _world(world) {}

    /// The result lasts until the next cast.
    std::span<const RaycastHit> Cast(Vector2 origin, Vector2 direction, float distance, LayerMask layers);

private:
    void KeepNearest(const RaycastHit& hit);

    const b2World& _world;
    std::vector<b2Fixture*> _candidates;
    std::vector<RaycastHit> _hits;
};

}  // namespace inkpaw
