/*
 * Pins a body to the simulation's backdrop with a revolute joint at this object's position.
 * Changes go through `Repin`, which destroys the joint and asks the body for a refresh. The hinge
 * and the body's `_hinges` list point at each other, so both are changed together.
 */
#include "platform/physics/hinge_joint.hpp"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/convex_piece.hpp"
#include "platform/physics/fixtures.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/simulation.hpp"

namespace inkpaw {

HingeJoint::~HingeJoint() {
    SetConnectedBody(nullptr);
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    if (body == _connectedBody) return;
    // Must come before `_connectedBody` changes, because the joint's world is reached through it.
    Unpin();
    if (_connectedBody) std::erase(_connectedBody->_hinges, this);
    _connectedBody = body;
    if (_connectedBody) _connectedBody->_hinges.push_back(this);
    Repin();
}

void HingeJoint::SetConnectedAnchor(Vector2 anchor) {
    transform().SetPosition(anchor);
}

void HingeJoint::OnEnable() {
    Repin();
}

void HingeJoint::OnDisable() {
    SetConnectedBody(nullptr);
}

void HingeJoint::OnTransformChanged() {
    // Only the position counts, so turning the object keeps the joint.
    if (!_joint || glm::distance(FromBox2D(_joint->GetAnchorA()), transform().position()) > kTouchDistance) Repin();
}

void HingeJoint::Repin() {
    Unpin();
    if (_connectedBody) _connectedBody->RequestRefresh();
}

void HingeJoint::Pin() {
    const Vector2 anchor = transform().position();
    if (_joint || !isLive() || !IsSimulable(anchor)) return;
    const Simulation& simulation = *_connectedBody->_simulation;
    b2RevoluteJointDef definition;
    // Box2D derives both local anchors from where the bodies stand now, so the body must already
    // be in place.
    definition.Initialize(&simulation.backdrop(), _connectedBody->_body, ToBox2D(anchor));
    _joint = simulation.world().CreateJoint(&definition);
}

void HingeJoint::Unpin() {
    if (_joint) _connectedBody->_simulation->world().DestroyJoint(std::exchange(_joint, nullptr));
}

}  // namespace inkpaw
