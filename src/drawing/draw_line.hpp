#pragma once

#include <span>

#include "platform/base/math.hpp"

namespace inkpaw {

/// Tells whether a stroke runs into itself. Strokes are given newest point first.
class _DrawLine {
public:
    struct MyLine {
        Vector2 startPoint{};
        Vector2 endPoint{};
    };

    bool CheckPoints(Vector2 pointA, Vector2 pointB) const;
    /// True when the two segments meet, touching or lying along each other, unless they share an end point. A point
    /// that is not finite meets nothing.
    bool IsLinesIntersect(const MyLine& L1, const MyLine& L2) const;
    /// Whether the segment drawn first meets a later one.
    bool IsCollideLineWithItSelf(std::span<const Vector2> listPointInLine) const;
    /// Whether any segment but the one drawn first meets a later one.
    bool IsCollideLineWithAllPoint(std::span<const Vector2> listPointInLine) const;
};

}  // namespace inkpaw
