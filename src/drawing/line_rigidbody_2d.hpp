#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Collider;
class HingeJoint;
class Rigidbody;

/// A line's body, and the hinges that it hangs on.
class _LineRigidbody2D : public Component {
public:
    explicit _LineRigidbody2D(Rigidbody& body) : _rigidbody2D(body) {}

    Rigidbody& rigid() const { return _rigidbody2D; }
    /// Static or dynamic.
    void SetTypeBody(bool isStatic);

    /// Hangs the body on `other` if that is a hinge axis which holds nothing yet.
    void HookOntoHinge(const Collider& other);
    void ReleaseHinges();

private:
    Rigidbody& _rigidbody2D;
    std::vector<HingeJoint*> _hinges;
};

}  // namespace inkpaw
