/*
 * Owns the Box2D world and sets the order of work around it. Changed components wait in two queues
 * until `Refresh` empties them. `Step` refreshes, picks the bodies to sweep, runs the solver,
 * moves the transforms and only then reports contacts. A component's stale flag is set just while
 * it is queued, so flag and queue have to change together.
 */
#include "platform/physics/simulation.hpp"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/seams.hpp"

namespace inkpaw {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Box2D calls this in the middle of a step, while the world is locked against changes, so touches
// are only noted here and reported afterwards.
class StepListener : public b2ContactListener {
public:
    explicit StepListener(ContactPairs& pairs) : _pairs(pairs) {}

    void BeginContact(b2Contact* contact) override { _pairs.NoteTouch(*contact); }
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        // Disabling lasts for one step, as Box2D enables the contact again at its next update, so
        // the question is asked every time.
        if (IsOnSeam(*contact)) contact->SetEnabled(false);
    }

private:
    ContactPairs& _pairs;
};

// A default definition is static, at the origin and without user data, which is why
// `ForEachRigidbody` passes over this body.
b2Body* CreateBackdrop(b2World& world) {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

template <class Visit>
void ForEachRigidbody(b2World& world, Visit visit) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (auto* rigidbody = reinterpret_cast<Rigidbody*>(body->GetUserData().pointer)) visit(*rigidbody);
    }
}

}  // namespace

// Members are built in the order of their declaration: the world has to come before all that takes
// it, and the pairs before the listener that refers to them.
Simulation::Simulation(Faults& faults)
    : _world(std::make_unique<b2World>(b2Vec2{0.0f, -kGravity})),
      _backdrop(CreateBackdrop(*_world)),
      _pairs(*_world, faults),
      _rays(*_world),
      _stepListener(std::make_unique<StepListener>(_pairs)) {
    // Box2D keeps just the pointer, so the listener stays owned here.
    _world->SetContactListener(_stepListener.get());
}

Simulation::~Simulation() = default;

void Simulation::RequestRefresh(Collider& collider) {
    // Three changes before a refresh leave one entry, because only the first finds the flag clear.
    if (!std::exchange(collider._isStale, true)) _staleColliders.push_back(&collider);
}

void Simulation::RequestRefresh(Rigidbody& body) {
    if (!std::exchange(body._isStale, true)) _staleBodies.push_back(&body);
}

void Simulation::CancelRefresh(Collider& collider) {
    if (std::exchange(collider._isStale, false)) std::erase(_staleColliders, &collider);
}

void Simulation::CancelRefresh(Rigidbody& body) {
    if (std::exchange(body._isStale, false)) std::erase(_staleBodies, &body);
}

// Colliders come first, because a body's mass follows from them.
void Simulation::Refresh() {
    for (Collider* collider : _staleColliders) {
        collider->_isStale = false;
        collider->Refresh();
    }
    _staleColliders.clear();
    // Runs second, so a body queued while the colliders refresh is still dealt with in this pass.
    for (Rigidbody* body : _staleBodies) {
        body->_isStale = false;
        body->Refresh();
    }
    _staleBodies.clear();
}

void Simulation::Step(float seconds) {
    Refresh();
    // Needs the refreshed masses, from which the reach of a spinning body is estimated.
    ForEachRigidbody(*_world, [&](Rigidbody& body) { body.SweepIfFast(seconds); });
    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    ForEachRigidbody(*_world, [](Rigidbody& body) { body.MoveTransform(); });
    _pairs.Report();
}

}  // namespace inkpaw
