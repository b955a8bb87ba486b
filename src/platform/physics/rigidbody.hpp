#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/physics/mass.hpp"
#include "platform/physics/pose.hpp"
#include "platform/scene/component.hpp"

class b2Body;

namespace inkpaw {

class Collider;
class HingeJoint;
class Simulation;

enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

/// Makes the colliders of its object, and of those below it without a body of their own, move as one.
/// Writing the transform moves the body at once. Numbers that are not finite, or absurdly large, are ignored.
class Rigidbody : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    BodyType type() const { return _type; }
    /// Keeps contacts and joints. Going static drops the velocity.
    void SetType(BodyType type);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return _freezeRotation; }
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
    void AddForce(Vector2 force);
    void AddTorque(float torque);

private:
    friend class Collider;
    friend class HingeJoint;
    friend class Simulation;

    struct Motion {
        Vector2 velocity{};
        float angularVelocity = 0.0f;
    };

    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    void RequestRefresh();
    void Refresh();
    b2Body& RefreshedBody() const;
    void Weigh();
    void SweepIfFast(float seconds);
    void MoveTransform();
    void LeaveWorld();

    BodyType _type;
    float _gravityScale = 1.0f;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.0f;
    bool _freezeRotation = false;
    /// What was set while the body was off.
    Motion _startMotion;

    Simulation* _simulation = nullptr;
    /// Null while the body is off.
    b2Body* _body = nullptr;
    /// The nearest body above this one.
    Rigidbody* _carrier = nullptr;
    std::vector<Collider*> _colliders;
    std::vector<HingeJoint*> _hinges;
    MassSum _mass;
    /// The body's pose when the transform last agreed with it.
    Pose _shownPose;
    bool _isStale = false;
};

}  // namespace inkpaw
