#pragma once

#include <span>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Collider;
class Rigidbody;

/// For a component that wants to hear of the contacts of its object's colliders or body. Each call comes after the
/// step, once for a pair of colliders, and may change anything. Switching a collider off ends its pairs silently.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included, also while the bodies sleep.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct PhysicsMaterial {
    float density = 1.0f;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

/// A shape in its object's own space, which follows the object's scale. Without a body it is static.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger pushes nothing, and reports overlap with every other collider, whatever the two body types.
    bool isTrigger() const;
    void SetTrigger(bool isTrigger);
    void SetMaterial(const PhysicsMaterial& material);
    void SetOffset(Vector2 offset);

    Rigidbody* attachedRigidbody() const;
    /// In the world. Only while the collider is on.
    Rect bounds() const;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector2 size = Vector2{1.0f});

    Vector2 size() const;
    void SetSize(Vector2 size);
    /// While set, the box is a part of the `CompositeCollider` above it, and no collider of its own.
    void SetUsedByComposite(bool isUsed);
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f);

    float radius() const;
};

/// A filled outline of any kind: concave, self-crossing, flat or with doubled points.
class PolygonCollider : public Collider {
public:
    /// `skin` thickens the outline on every side, as half the width of a drawn line does. World units.
    explicit PolygonCollider(float skin = 0.0f);

    const std::vector<Vector2>& points() const;
    void SetPoints(std::span<const Vector2> points);
};

/// An open chain of segments. It has none until it is given points.
class EdgeCollider : public Collider {
public:
    void SetPoints(std::span<const Vector2> points);
};

/// One collider made of the boxes below it that are marked as its parts.
class CompositeCollider : public Collider {};

}  // namespace inkpaw
