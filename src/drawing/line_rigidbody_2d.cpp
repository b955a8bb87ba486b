/*
 * Switches a line's body between static and dynamic and keeps track of the hinges it has taken.
 * HookOntoHinge connects and records a hinge, and ReleaseHinges must run before another line can
 * take it.
 */
#include "drawing/line_rigidbody_2d.hpp"

#include <algorithm>

#include "core/tags.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {
namespace {

// One component that says CanFill is enough; an object without such components cannot be filled.
bool CanBeFilled(const GameObject& object) {
    return std::ranges::any_of(object.FindAll<_ISetInfoable>(), [](const _ISetInfoable* info) {
        return info->tagCanFillGameObject() == _TypeCanFill::CanFill;
    });
}

}  // namespace

void _LineRigidbody2D::SetTypeBody(bool isStatic) {
    _rigidbody2D.SetType(isStatic ? BodyType::Static : BodyType::Dynamic);
}

void _LineRigidbody2D::HookOntoHinge(const Collider& other) {
    const GameObject& axis = other.gameObject();
    if (!HasTag(axis, _TagInGame::AxisSingle) || !CanBeFilled(axis)) return;
    auto* hinge = axis.Find<HingeJoint>();
    // The first body to arrive keeps the hinge. A second touch by the same line stops here as
    // well, so a hinge is not recorded twice.
    if (!hinge || hinge->connectedBody()) return;
    hinge->SetConnectedBody(&_rigidbody2D);
    _hinges.push_back(hinge);
}

void _LineRigidbody2D::ReleaseHinges() {
    for (HingeJoint* hinge : _hinges) {
        // A hinge that has meanwhile been connected to another body is left alone.
        if (hinge->connectedBody() == &_rigidbody2D) hinge->SetConnectedBody(nullptr);
    }
    _hinges.clear();
}

}  // namespace inkpaw
