#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

/// Cuts a polygon of either winding into triangles by ear clipping.
class _Triangulator {
public:
    explicit _Triangulator(std::span<const Vector2> points) : m_points(points.begin(), points.end()) {}

    /// Three indices a triangle, clockwise. A polygon that is not simple gives the triangles found before the clipping
    /// got stuck, anticlockwise.
    std::vector<std::uint32_t> _Triangulate() const;

private:
    float Area() const;
    bool Snip(std::size_t u, std::size_t v, std::size_t w, std::span<const std::uint32_t> ring) const;
    static bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);

    std::vector<Vector2> m_points;
};

}  // namespace inkpaw
