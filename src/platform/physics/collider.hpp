#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/physics/convex_piece.hpp"
#include "platform/scene/component.hpp"

class b2Body;
class b2Fixture;

namespace inkpaw {

class Collider;
class Rigidbody;
class Simulation;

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

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape in its object's own space, which follows the object's scale. Without a body it is static.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger pushes nothing, and reports overlap with every other collider, whatever the two body types.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    Rigidbody* attachedRigidbody() const;
    /// In the world. Only while the collider is on.
    Rect bounds() const;

protected:
    /// To be called when `MakePieces` would give something else.
    void ShapeChanged();
    void RequestRefresh();

private:
    friend class ContactPairs;
    friend class RayCaster;
    friend class Rigidbody;
    friend class Simulation;

    struct Listener {
        const Component* component;
        ContactListener* hooks;
    };

    virtual std::vector<ConvexPiece> MakePieces(const Affine& toBody) const = 0;
    /// The collider that this one's pieces count as: itself, or the composite that it is a part of.
    virtual Collider& FindOwner() { return *this; }
    virtual std::vector<Collider*> FindParts() const { return {}; }

    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    void SurfaceChanged();
    void Refresh();
    void RefreshPieces(const Affine& toBody);
    void ReplaceFixtures();
    void DestroyFixtures();
    void Attach(Rigidbody* rigidbody);
    void Detach();
    void LeaveWorld();
    void AddListeners(const GameObject& object);
    void Enclose(Rect& area) const;

    PhysicsMaterial _material;
    bool _isTrigger = false;

    Simulation* _simulation = nullptr;
    /// New each time that the collider is switched on, and 0 while it is off.
    std::uint64_t _serial = 0;
    Collider* _owner = this;
    Rigidbody* _rigidbody = nullptr;
    /// That of `_rigidbody`, or else a static one of the collider's own.
    b2Body* _body = nullptr;
    /// What `_pieces` were made with.
    Affine _toBody;
    std::vector<ConvexPiece> _pieces;
    std::vector<b2Fixture*> _fixtures;
    std::vector<Listener> _listeners;
    bool _isStale = false;
    bool _hasNewShape = true;
    bool _needsFixtures = true;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector2 size = Vector2{1.0f});

    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    /// While set, the box is a part of the `CompositeCollider` above it, and no collider of its own.
    bool isUsedByComposite() const { return _isUsedByComposite; }
    void SetUsedByComposite(bool isUsed);

private:
    std::vector<ConvexPiece> MakePieces(const Affine& toBody) const override;
    Collider& FindOwner() override;

    Vector2 _size;
    bool _isUsedByComposite = false;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f);

    float radius() const { return _radius; }

private:
    std::vector<ConvexPiece> MakePieces(const Affine& toBody) const override;

    float _radius;
};

/// A filled outline of any kind: concave, self-crossing, flat or with doubled points.
class PolygonCollider : public Collider {
public:
    /// `skin` thickens the outline on every side, as half the width of a drawn line does. World units.
    explicit PolygonCollider(float skin = 0.0f);

    const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::span<const Vector2> points);

private:
    std::vector<ConvexPiece> MakePieces(const Affine& toBody) const override;

    float _skin;
    std::vector<Vector2> _points;
};

/// An open chain of segments. It has none until it is given points.
class EdgeCollider : public Collider {
public:
    void SetPoints(std::span<const Vector2> points);

private:
    std::vector<ConvexPiece> MakePieces(const Affine& toBody) const override;

    std::vector<Vector2> _points;
};

/// One collider made of the boxes below it that are marked as its parts.
class CompositeCollider : public Collider {
private:
    std::vector<ConvexPiece> MakePieces(const Affine& toBody) const override;
    std::vector<Collider*> FindParts() const override;
};

}  // namespace inkpaw
