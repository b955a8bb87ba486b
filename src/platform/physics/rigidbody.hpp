#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

enum class BodyType { Static, Kinematic, Dynamic };

/// Makes the colliders of its object, and of those below it without a body of their own, move as one.
/// Writing the transform moves the body at once.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    BodyType type() const;
    /// Keeps contacts and joints. Going static drops the velocity.
    void SetType(BodyType type);
    float gravityScale() const;
    void SetGravityScale(float scale);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    /// Per second.
    void SetDamping(float linear, float angular);

    /// Units a second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees a second.
    float angularVelocity() const;
    void SetAngularVelocity(float velocity);

    /// Area times density of the colliders that are on; 1 without any.
    float mass() const;
    Vector2 worldCenterOfMass() const;
    void AddForce(Vector2 force);
    void AddTorque(float torque);
};

}  // namespace inkpaw
