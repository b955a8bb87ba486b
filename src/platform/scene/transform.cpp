/*
 * Stores each object's place relative to its parent and works out the world matrix only when it is
 * asked for. The local setters mark this transform and everything below it stale, and the next
 * read of the matrix rebuilds it, parent first. The world setters convert into the parent's space
 * and then store a local value.
 */
#include "platform/scene/transform.hpp"

#include "platform/scene/game_object.hpp"

namespace inkpaw {

void Transform::SetLocalPosition(Vector2 position) {
    _position = position;
    Changed();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _rotation = rotation;
    Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
    _scale = scale;
    Changed();
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _rotation : _rotation;
}

const Affine& Transform::localToWorld() const {
    if (_isStale) {
        const Affine local = Affine::From(_position, _rotation, Vector2{_scale});
        _localToWorld = _parent ? _parent->localToWorld() * local : local;
        _isStale = false;
    }
    return _localToWorld;
}

void Transform::SetPosition(Vector2 position) {
    SetLocalPosition(ToParentSpace(position));
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(ToParentSpace(rotation));
}

void Transform::TakeSimulatedPose(Vector2 position, Quaternion rotation) {
    _position = ToParentSpace(position);
    _rotation = ToParentSpace(rotation);
    Invalidate();
}

void Transform::SetParent(Transform* parent) {
    if (parent == _parent) return;
    // Leaves the old parent's list before `_parent` is overwritten, as that pointer is the only
    // way back to it.
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    Changed();
    _gameObject.RefreshActivity();
}

Vector2 Transform::ToParentSpace(Vector2 position) const {
    return _parent ? _parent->localToWorld().Inverse().Point(position) : position;
}

Quaternion Transform::ToParentSpace(Quaternion rotation) const {
    // The conjugate of a unit quaternion is its inverse: under a parent turned 90 degrees, a world
    // turn of 120 becomes a local 30.
    return _parent ? glm::conjugate(_parent->rotation()) * rotation : rotation;
}

void Transform::Invalidate() {
    _isStale = true;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::Changed() {
    Invalidate();
    _gameObject.NotifyTransformChanged();
}

}  // namespace inkpaw
