#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/math.hpp"

namespace inkpaw {

/// Whether a number is small enough to simulate with. One that is not finite never is.
bool IsSimulable(float value);
bool IsSimulable(Vector2 point);

/// A convex part of a collider, in its body's space. Its makers give nothing for a shape too small, too thin or too
/// far out to simulate: one with a point beyond what can be simulated, welded corners, too many corners or too little
/// area.
class ConvexPiece {
public:
    static constexpr std::size_t kMaxCorners = 8;

    static std::optional<ConvexPiece> Circle(Vector2 centre, float radius);
    static std::optional<ConvexPiece> Segment(Vector2 from, Vector2 to);
    /// The convex hull of up to `kMaxCorners` points.
    static std::optional<ConvexPiece> Polygon(std::span<const Vector2> points);

    /// One for a circle, two for a segment, else those of a polygon, anticlockwise.
    std::span<const Vector2> corners() const { return std::span{_corners}.first(_count); }
    /// 0 unless it is a circle.
    float radius() const { return _radius; }

private:
    ConvexPiece(std::span<const Vector2> corners, float radius);

    std::array<Vector2, kMaxCorners> _corners{};
    std::size_t _count = 0;
    float _radius = 0.0f;
};

}  // namespace inkpaw
