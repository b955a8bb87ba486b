/*
 * Passes the public physics calls on to the `Simulation` it owns. The ray queries and the body
 * count refresh it first, so they take in components changed since the last step; `Step` leaves
 * that to the simulation.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/physics/simulation.hpp"

namespace inkpaw {

PhysicsWorld::PhysicsWorld(Faults& faults) : _simulation(std::make_unique<Simulation>(faults)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Simulation`, which the
// header only declares.
PhysicsWorld::~PhysicsWorld() = default;

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    _simulation->Refresh();
    const std::span<const RaycastHit> all = _simulation->rays().Cast(origin, direction, distance, layers);
    return {all.begin(), all.end()};
}

int PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers,
                          std::span<RaycastHit> hits) {
    _simulation->Refresh();
    const std::span<const RaycastHit> all = _simulation->rays().Cast(origin, direction, distance, layers);
    // The cast returns its hits sorted, so cutting the list drops the farthest: 5 hits with room
    // for 3 give the 3 nearest.
    const std::size_t count = std::min(all.size(), hits.size());
    std::ranges::copy(all.first(count), hits.begin());
    return static_cast<int>(count);
}

void PhysicsWorld::Step(float seconds) {
    _simulation->Step(seconds);
}

std::size_t PhysicsWorld::bodyCount() const {
    _simulation->Refresh();
    // The simulation's own backdrop is in Box2D's count, so 4 bodies there are 3 here.
    constexpr std::size_t kBackdrops = 1;
    return static_cast<std::size_t>(_simulation->world().GetBodyCount()) - kBackdrops;
}

std::chrono::duration<double> PhysicsWorld::lastSolverTime() const {
    return std::chrono::duration<double, std::milli>{_simulation->world().GetProfile().step};
}

}  // namespace inkpaw
