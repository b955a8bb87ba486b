#pragma once

#include <optional>

#include "platform/base/math.hpp"

namespace inkpaw {

class Transform;

/// The part of a transform that a body has: a place and a turn. Scale and mirroring go into the body's shapes.
struct Pose {
    Vector2 position{};
    /// The unit vector along the object's y axis, which neither way of mirroring it left to right changes.
    Vector2 up{0.0f, 1.0f};

    /// Nothing when the transform holds numbers that cannot be simulated.
    static std::optional<Pose> Of(const Transform& transform);
    /// Moves and turns the transform, which stays as mirrored as it was.
    void WriteTo(Transform& transform) const;

    /// Radians, anticlockwise.
    float angle() const;
    Vector2 ToWorld(Vector2 point) const;
    /// Turns a map into the world into one into the body's space.
    Affine Localize(const Affine& toWorld) const;
    /// Equal but for rounding.
    bool IsCloseTo(const Pose& other) const;
    bool operator==(const Pose&) const = default;
};

}  // namespace inkpaw
