#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

class Collider;
class Faults;
class Simulation;

/// One bit for each layer index.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

struct RaycastHit {
    Collider* collider = nullptr;
    Vector2 point{};
    float distance = 0.0f;
};

/// The simulation: world units, seconds, gravity 9.81 downward.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Faults& faults);
    ~PhysicsWorld();

    /// One hit for each collider, triggers included, nearest first. A collider that holds `origin`, also on its edge,
    /// is hit at distance 0. `direction` need not be a unit vector, and it or `distance` may be 0.
    std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                       LayerMask layers = kDefaultRaycastLayers);
    /// As `RaycastAll`, but keeps as many of the nearest hits as fit into `hits`, and returns their number.
    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers, std::span<RaycastHit> hits);

    /// Advances the bodies, moves their transforms, then delivers the contact callbacks.
    void Step(float seconds);
    /// The bodies that are on, and one for each collider that is on and has none.
    std::size_t bodyCount() const;
    /// How long Box2D itself took over the last step.
    std::chrono::duration<double> lastSolverTime() const;

    /// For the physics components.
    Simulation& simulation() const { return *_simulation; }

private:
    std::unique_ptr<Simulation> _simulation;
};

}  // namespace inkpaw
