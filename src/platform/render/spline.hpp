#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

enum class ShapeTangentMode : std::uint8_t { Linear, Continuous, Broken };

/// A control point of a Bézier spline, in its object's own space.
struct SplinePoint {
    Vector2 position{};
    /// From the point to the handles towards the previous and the next point. A `Linear` point ignores them.
    Vector3 leftTangent{};
    Vector3 rightTangent{};
    ShapeTangentMode tangentMode = ShapeTangentMode::Linear;
    /// Scales the thickness of the border that starts here.
    float height = 1.0f;
    /// Which of the profile's border strips starts here.
    int spriteIndex = 0;

    bool operator==(const SplinePoint&) const = default;
};

using Spline = std::vector<SplinePoint>;

/// The closed outline as a polygon, with curves cut finely enough to look smooth.
/// It is empty when the spline holds a number that is not finite.
std::vector<Vector2> SampleOutline(const Spline& spline);

/// A corner of that polygon, and the index of the control point whose curve it lies on.
struct OutlinePoint {
    Vector2 position;
    std::size_t controlPoint;
};

std::vector<OutlinePoint> TraceOutline(const Spline& spline);

}  // namespace inkpaw
