#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Rigidbody;

/// A pin, fixed in the world where its object stands, about which one other body can turn.
class HingeJoint : public Component {
public:
    ~HingeJoint() override;

    /// Null while the hinge is free. It is free again once that body, or the hinge, has been switched off.
    Rigidbody* connectedBody() const;
    /// Pins the body at the point of it that lies on the hinge now.
    void SetConnectedBody(Rigidbody* body);
    /// Puts the pin, and its object, at this point of the world.
    void SetConnectedAnchor(Vector2 anchor);
};

}  // namespace inkpaw
