#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

class b2Joint;

namespace inkpaw {

class Rigidbody;

/// A pin, fixed in the world where its object stands, about which one other body can turn.
class HingeJoint : public Component {
public:
    ~HingeJoint() override;

    /// Null while the hinge is free. It is free again once that body, or the hinge, has been switched off.
    Rigidbody* connectedBody() const { return _connectedBody; }
    /// Pins the body at the point of it that lies on the hinge now, or as soon as both are on. When code moves
    /// either of them, the body is pinned anew where it then stands.
    void SetConnectedBody(Rigidbody* body);
    /// Puts the pin, and its object, at this point of the world.
    void SetConnectedAnchor(Vector2 anchor);

private:
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// Lets go, and has the body call `Pin` once it has been put in its place.
    void Repin();
    void Pin();
    void Unpin();

    Rigidbody* _connectedBody = nullptr;
    b2Joint* _joint = nullptr;
};

}  // namespace inkpaw
