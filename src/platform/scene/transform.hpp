#pragma once

#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

class GameObject;

/// Where an object stands, and under which parent. World units in the level; screen pixels under a canvas.
/// The z scale is kept but has no effect.
class Transform {
public:
    explicit Transform(GameObject& gameObject) : _gameObject(gameObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _gameObject; }

    Vector2 localPosition() const { return _position; }
    Quaternion localRotation() const { return _rotation; }
    Vector3 localScale() const { return _scale; }
    void SetLocalPosition(Vector2 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector2 position() const { return localToWorld().origin; }
    Quaternion rotation() const;
    const Affine& localToWorld() const;
    void SetPosition(Vector2 position);
    void SetRotation(Quaternion rotation);
    /// Takes the world pose that the physics step found. No component is told, since none needs to follow it.
    void TakeSimulatedPose(Vector2 position, Quaternion rotation);

    Transform* parent() const { return _parent; }
    const std::vector<Transform*>& children() const { return _children; }
    /// Throws `std::out_of_range`.
    Transform& GetChild(std::size_t index) const { return *_children.at(index); }
    /// Becomes the last child of `parent`, or a root, and keeps its local place.
    void SetParent(Transform* parent);

private:
    Vector2 ToParentSpace(Vector2 position) const;
    Quaternion ToParentSpace(Quaternion rotation) const;
    void Invalidate();
    void Changed();

    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector2 _position{};
    Quaternion _rotation = kNoRotation;
    Vector3 _scale{1.0f};
    mutable Affine _localToWorld;
    mutable bool _isStale = false;
};

}  // namespace inkpaw
