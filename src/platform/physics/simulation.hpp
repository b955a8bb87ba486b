#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/contact_pairs.hpp"
#include "platform/physics/ray_caster.hpp"

class b2Body;
class b2ContactListener;
class b2World;

namespace inkpaw {

class Rigidbody;

/// The inside of the `PhysicsWorld`, which the physics components share.
///
/// A component that changes asks to be refreshed, and is before the next step or question. However many of its
/// properties are written in between, and in whatever order, its shapes are made once.
class Simulation {
public:
    explicit Simulation(Faults& faults);
    ~Simulation();

    b2World& world() const { return *_world; }
    /// A static body at the origin without shapes, which hinges hold on to.
    b2Body& backdrop() const { return *_backdrop; }
    ContactPairs& pairs() { return _pairs; }
    RayCaster& rays() { return _rays; }
    /// Counts up from 1.
    std::uint64_t NextSerial() { return ++_lastSerial; }

    void RequestRefresh(Collider& collider);
    void RequestRefresh(Rigidbody& body);
    void CancelRefresh(Collider& collider);
    void CancelRefresh(Rigidbody& body);
    void Refresh();

    void Step(float seconds);

private:
    std::unique_ptr<b2World> _world;
    b2Body* _backdrop;
    ContactPairs _pairs;
    RayCaster _rays;
    std::unique_ptr<b2ContactListener> _stepListener;
    std::vector<Collider*> _staleColliders;
    std::vector<Rigidbody*> _staleBodies;
    std::uint64_t _lastSerial = 0;
};

}  // namespace inkpaw
