/*
 * Converts between angles, quaternions and flat maps, dropping whatever leaves the plane of the
 * screen.
 */
#include "platform/base/math.hpp"

#include <cmath>

namespace inkpaw {

Quaternion RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3{0, 0, 1});
}

Quaternion RotationEuler(Vector3 degrees) {
    return glm::angleAxis(glm::radians(degrees.y), Vector3{0, 1, 0}) *
           glm::angleAxis(glm::radians(degrees.x), Vector3{1, 0, 0}) * RotationZ(degrees.z);
}

float AngleZ(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // For a turn about z these are the sine and cosine of the angle; -90 degrees comes out as 270.
    const float degrees = glm::degrees(std::atan2(axes[0].y, axes[1].y));
    // A tiny negative angle plus 360 can round to 360 itself, which `fmod` brings back to 0.
    return degrees < 0.0f ? std::fmod(degrees + 360.0f, 360.0f) : degrees;
}

float SignedArea(std::span<const Vector2> outline) {
    float doubled = 0.0f;
    // Sums a fan of triangles from the first point; fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i)
        doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return doubled / 2.0f;
}

Affine Affine::From(Vector2 position, Quaternion rotation, Vector2 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector2{axes[0]} * scale.x, Vector2{axes[1]} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float area = Cross(x, y);
    if (area == 0.0f) return {{}, {}, {}};
    Affine inverse{Vector2{y.y, -x.y} / area, Vector2{-y.x, x.x} / area, {}};
    // `Direction` uses the inverted axes, so they must be set before the origin.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace inkpaw
