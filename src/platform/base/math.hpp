#pragma once

#include <span>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace inkpaw {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
/// Its constructor takes (w, x, y, z).
using Quaternion = glm::quat;

inline constexpr Quaternion kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// A turn in the plane of the screen, anticlockwise.
Quaternion RotationZ(float degrees);
/// A turn about z, then x, then y.
Quaternion RotationEuler(Vector3 degrees);
/// The part of a rotation that lies in the plane of the screen, in degrees from 0 up to 360.
float AngleZ(Quaternion rotation);

inline float SquaredDistance(Vector2 a, Vector2 b) {
    return glm::dot(a - b, a - b);
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const Vector2> outline);

/// An axis-aligned rectangle, y upward.
struct Rect {
    Vector2 min{};
    Vector2 max{};

    static Rect Around(Vector2 centre, Vector2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vector2 size() const { return max - min; }
    Vector2 centre() const { return (min + max) / 2.0f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two unit axes and the origin go.
struct Affine {
    Vector2 x{1.0f, 0.0f};
    Vector2 y{0.0f, 1.0f};
    Vector2 origin{};

    /// Scales, rotates, then moves. A turn out of the plane is seen flat: half a turn about y mirrors.
    static Affine From(Vector2 position, Quaternion rotation, Vector2 scale);

    Vector2 Direction(Vector2 v) const { return x * v.x + y * v.y; }
    Vector2 Point(Vector2 p) const { return origin + Direction(p); }
    /// A map that flattens the plane has no inverse; the result then sends everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace inkpaw
