/*
 * Ties a scene object to a Box2D body that exists only from `OnEnable` to `LeaveWorld`. Setters
 * store their value and pass it on if there is a body; velocities are stored only without one, and
 * `Refresh` hands them over later. Changes that upset the mass queue a refresh with the
 * simulation, and reading mass or velocity carries it out first. Around each solver run the
 * simulation calls `SweepIfFast` before and `MoveTransform` after.
 */
#include "platform/physics/rigidbody.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "platform/inject/container.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/fixtures.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/simulation.hpp"

namespace inkpaw {
namespace {

/// A body that moves farther in one step could pass through a drawn line.
constexpr float kLongestUnsweptMove = 0.05f;
/// Box2D takes the inertia about the origin, subtracts in floats, and aborts unless something is left.
constexpr float kLeastShareOfOwnInertia = 1e-5f;

b2BodyType ToBox2DType(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

Rigidbody::Rigidbody(BodyType type) : _type(type) {}

Rigidbody::~Rigidbody() {
    LeaveWorld();
}

void Rigidbody::SetType(BodyType type) {
    if (std::exchange(_type, type) == type) return;
    // A stored velocity would otherwise still reach the body at its next refresh.
    if (type == BodyType::Static) _startMotion = {};
    if (!_body) return;
    _body->SetType(ToBox2DType(type));
    // Without a move Box2D would look for the contacts that it has just dropped only after the next step.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
    WakeAround(*_body);
    // Box2D works out the mass anew when the type changes, so `Weigh` has to put ours back.
    RequestRefresh();
}

void Rigidbody::SetGravityScale(float scale) {
    // The order matters: a bad number is refused before it is stored, while a good one is stored
    // even without a body, for `OnEnable` to use.
    if (!IsSimulable(scale) || std::exchange(_gravityScale, scale) == scale || !_body) return;
    _body->SetGravityScale(scale);
    _body->SetAwake(true);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (std::exchange(_freezeRotation, freeze) == freeze) return;
    _startMotion.angularVelocity = 0.0f;
    if (!_body) return;
    // Stopped first, or Box2D would turn the spin into speed as it shifts the centre of mass.
    RefreshedBody().SetAngularVelocity(0.0f);
    _body->SetFixedRotation(freeze);
    _body->SetAwake(true);
    // Box2D also resets the mass when rotation is fixed or freed.
    RequestRefresh();
}

void Rigidbody::SetDamping(float linear, float angular) {
    if (!IsSimulable(linear) || !IsSimulable(angular)) return;
    // Negative damping would speed the body up, so it counts as none.
    _linearDamping = std::max(linear, 0.0f);
    _angularDamping = std::max(angular, 0.0f);
    if (!_body) return;
    _body->SetLinearDamping(_linearDamping);
    _body->SetAngularDamping(_angularDamping);
}

Vector2 Rigidbody::velocity() const {
    return _body ? FromBox2D(RefreshedBody().GetLinearVelocity()) : _startMotion.velocity;
}

void Rigidbody::SetVelocity(Vector2 velocity) {
    if (!IsSimulable(velocity) || _type == BodyType::Static) return;
    if (_body) {
        // A refresh still pending would replace this velocity with the stored one, or alter it as
        // the centre of mass shifts, so it has to run first.
        RefreshedBody().SetLinearVelocity(ToBox2D(velocity));
    } else {
        _startMotion.velocity = velocity;
    }
}

float Rigidbody::angularVelocity() const {
    return _body ? glm::degrees(RefreshedBody().GetAngularVelocity()) : _startMotion.angularVelocity;
}

void Rigidbody::SetAngularVelocity(float velocity) {
    if (!IsSimulable(velocity) || _type == BodyType::Static || _freezeRotation) return;
    if (_body) {
        RefreshedBody().SetAngularVelocity(glm::radians(velocity));
    } else {
        _startMotion.angularVelocity = velocity;
    }
}

float Rigidbody::mass() const {
    if (_body) _simulation->Refresh();
    return _mass.mass();
}

void Rigidbody::AddForce(Vector2 force) {
    // A force of zero is left out because applying it would wake a sleeping body.
    if (_body && IsSimulable(force) && force != Vector2{}) _body->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody::AddTorque(float torque) {
    if (_body && IsSimulable(torque) && torque != 0.0f) _body->ApplyTorque(torque, true);
}

void Rigidbody::Inject(Container& container) {
    _simulation = &container.Resolve<PhysicsWorld>().simulation();
}

void Rigidbody::OnEnable() {
    b2BodyDef definition;
    definition.type = ToBox2DType(_type);
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = _freezeRotation;
    definition.linearDamping = _linearDamping;
    definition.angularDamping = _angularDamping;
    // Lets the simulation get from a Box2D body back to its component.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = _simulation->world().CreateBody(&definition);
    OnTransformChanged();
    RequestRefresh();
    for (Collider* collider : gameObject().FindAllInChildren<Collider>()) collider->RequestRefresh();
}

void Rigidbody::OnDisable() {
    // Asked for while the list still holds them, as `LeaveWorld` empties it.
    for (Collider* collider : _colliders) collider->RequestRefresh();
    LeaveWorld();
}

void Rigidbody::OnTransformChanged() {
    // The search starts at the parent, or the body could find itself as its own carrier.
    _carrier = transform().parent() ? transform().parent()->gameObject().FindInParents<Rigidbody>() : nullptr;
    const std::optional<Pose> pose = Pose::Of(transform());
    // A transform without a usable pose switches the body off until a later change gives it one.
    _body->SetEnabled(pose.has_value());
    if (pose && MoveBody(*_body, *pose)) {
        for (HingeJoint* hinge : _hinges) hinge->Repin();
    }
    // Read back from the body, so that a body that stays put compares exactly equal in
    // `MoveTransform`.
    _shownPose = PoseOf(*_body);
}

void Rigidbody::RequestRefresh() {
    if (_body) _simulation->RequestRefresh(*this);
}

void Rigidbody::Refresh() {
    Weigh();
    // Taken out as it is read, so a later refresh does not set the body back to its starting
    // speed. It is applied after weighing, since a shift of the centre of mass changes the
    // velocity of a spinning body.
    const Motion start = std::exchange(_startMotion, {});
    if (start.velocity != Vector2{}) _body->SetLinearVelocity(ToBox2D(start.velocity));
    if (start.angularVelocity != 0.0f) _body->SetAngularVelocity(glm::radians(start.angularVelocity));
    for (HingeJoint* hinge : _hinges) hinge->Pin();
}

b2Body& Rigidbody::RefreshedBody() const {
    _simulation->Refresh();
    return *_body;
}

void Rigidbody::Weigh() {
    _mass = {};
    for (const Collider* collider : _colliders) {
        for (const ConvexPiece& piece : collider->_pieces) _mass.Add(piece, collider->_owner->material().density);
    }
    // The squared distance from the body's origin to its centre of mass. Box2D wants the inertia
    // about the origin: mass 2, spread 0.5 and a centre at (3, 0) give 2 * (0.5 + 9) = 19, of
    // which 1 is left about the centre.
    const float offset = glm::dot(_mass.centre(), _mass.centre());
    const float spread = std::max(_mass.spread(), kLeastShareOfOwnInertia * offset);
    const b2MassData data{_mass.mass(), ToBox2D(_mass.centre()), _mass.mass() * (spread + offset)};
    _body->SetMassData(&data);
}

// Box2D sweeps every body against static ones, but against other dynamic ones only on request, as that is slow.
void Rigidbody::SweepIfFast(float seconds) {
    if (!_body->IsAwake()) return;
    // An estimate of how far the body extends from its centre, so that a fast spin counts as
    // movement too.
    const float reach = 2.0f * std::sqrt(_mass.spread());
    const float speed = _body->GetLinearVelocity().Length() + reach * std::abs(_body->GetAngularVelocity());
    // With steps of 0.02 seconds, sweeping starts above 2.5 units a second.
    _body->SetBullet(speed * seconds > kLongestUnsweptMove);
}

// A body below another keeps its own place in the world, so its transform has to make up for the moves above it.
void Rigidbody::MoveTransform() {
    // The carrier goes first, whatever order the bodies are visited in, because its move drags
    // this transform along.
    if (_carrier) _carrier->MoveTransform();
    if (!_body || !_body->IsEnabled()) return;
    const Pose pose = PoseOf(*_body);
    // The body may have stayed put while its transform was dragged away. A transform that yields
    // no pose counts as agreeing.
    const bool wasCarried = _carrier && !pose.IsCloseTo(Pose::Of(transform()).value_or(pose));
    // The exchange stands first so that the shown pose is updated in either case. A transform that
    // still agrees is not written.
    if (std::exchange(_shownPose, pose) != pose || wasCarried) pose.WriteTo(transform());
}

// Runs from both `OnDisable` and the destructor; a second call finds empty lists and no body. The
// loops rely on each call taking its hinge or collider off the list.
void Rigidbody::LeaveWorld() {
    while (!_hinges.empty()) _hinges.back()->SetConnectedBody(nullptr);
    while (!_colliders.empty()) _colliders.back()->Detach();
    _mass = {};
    _startMotion = {};
    _carrier = nullptr;
    if (!_body) return;
    // The queue holds a bare pointer to this component, and a refresh would use the body that is
    // about to go.
    _simulation->CancelRefresh(*this);
    _simulation->world().DestroyBody(std::exchange(_body, nullptr));
}

}  // namespace inkpaw
