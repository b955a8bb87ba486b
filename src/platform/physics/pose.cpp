/*
 * Translates between a scene transform, which may be scaled, mirrored or have a parent, and the
 * plain place and turn of a body. `Of` reads a world pose from a transform and `WriteTo` puts one
 * back by way of the parent's space.
 */
#include "platform/physics/pose.hpp"

#include <cmath>

#include "platform/physics/convex_piece.hpp"
#include "platform/scene/transform.hpp"

namespace inkpaw {
namespace {

constexpr float kRounding = 2e-6f;

Vector2 LocalUp(const Transform& transform) {
    return Vector2{transform.localRotation() * Vector3{0, 1, 0}};
}

Vector2 RightOf(Vector2 up) {
    return {up.y, -up.x};
}

}  // namespace

std::optional<Pose> Pose::Of(const Transform& transform) {
    const Transform* parent = transform.parent();
    // The parent's scale can stretch or bend this axis, so it is normalised below.
    const Vector2 axis = parent ? parent->localToWorld().Direction(LocalUp(transform)) : LocalUp(transform);
    if (!IsSimulable(transform.position()) || !IsSimulable(axis)) return std::nullopt;
    const float length = glm::length(axis);
    // An axis squashed to almost nothing has no direction left to normalise.
    if (length < kRounding) return std::nullopt;
    return Pose{transform.position(), axis / length};
}

void Pose::WriteTo(Transform& transform) const {
    const Transform* parent = transform.parent();
    const Vector2 from = LocalUp(transform);
    const Vector2 to = parent ? parent->localToWorld().Inverse().Direction(up) : up;
    // Both vectors are in the parent's space, where the local rotation applies: from (0, 1) to
    // (-1, 0) is a turn of 90 degrees.
    const Quaternion turn = RotationZ(glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to))));
    const Quaternion local = glm::normalize(turn * transform.localRotation());
    transform.TakeSimulatedPose(position, parent ? glm::normalize(parent->rotation() * local) : local);
}

float Pose::angle() const {
    return std::atan2(-up.x, up.y);
}

Vector2 Pose::ToWorld(Vector2 point) const {
    return position + point.x * RightOf(up) + point.y * up;
}

Affine Pose::Localize(const Affine& toWorld) const {
    const auto turnBack = [&](Vector2 v) { return Vector2{glm::dot(v, RightOf(up)), glm::dot(v, up)}; };
    return {turnBack(toWorld.x), turnBack(toWorld.y), turnBack(toWorld.origin - position)};
}

bool Pose::IsCloseTo(const Pose& other) const {
    // The tolerance for the place grows with the distance from the origin, as float rounding does:
    // 99 units out it is 2e-4.
    return glm::distance(position, other.position) <= kRounding * (1.0f + glm::length(position)) &&
           glm::distance(up, other.up) <= kRounding;
}

}  // namespace inkpaw
