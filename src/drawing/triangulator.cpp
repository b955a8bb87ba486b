/*
 * Walks a ring of point indices and cuts off one ear at a time until two points remain. The ring
 * is first turned anticlockwise, since `Snip` and `InsideTriangle` both take a positive cross
 * product as the inner side.
 */
#include "drawing/triangulator.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace inkpaw {

std::vector<std::uint32_t> _Triangulator::_Triangulate() const {
    std::vector<std::uint32_t> indices;
    if (m_points.size() < 3) return indices;

    std::vector<std::uint32_t> ring(m_points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (Area() <= 0.0f) std::ranges::reverse(ring);

    const auto wrapped = [&ring](std::size_t i) { return i < ring.size() ? i : 0; };
    std::size_t triesLeft = 2 * ring.size();
    for (std::size_t v = ring.size() - 1; ring.size() > 2;) {
        // Runs out only after two laps without a cut, where the loop would otherwise never end.
        if (triesLeft-- == 0) return indices;
        // Erasing the last entry leaves `v` one past the end, so it wraps to 0.
        const std::size_t u = wrapped(v);
        v = wrapped(u + 1);
        const std::size_t w = wrapped(v + 1);
        if (!Snip(u, v, w, ring)) continue;

        // For a square listed anticlockwise as 0 to 3, the cuts are 3, 0, 1 and then 1, 2, 3.
        indices.insert(indices.end(), {ring[u], ring[v], ring[w]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(v));
        triesLeft = 2 * ring.size();
    }
    std::ranges::reverse(indices);
    return indices;
}

float _Triangulator::Area() const {
    float twice = 0.0f;
    Vector2 previous = m_points.back();
    for (const Vector2 point : m_points) {
        twice += Cross(previous, point);
        previous = point;
    }
    return twice / 2.0f;
}

bool _Triangulator::Snip(std::size_t u, std::size_t v, std::size_t w, std::span<const std::uint32_t> ring) const {
    const Vector2 a = m_points[ring[u]];
    const Vector2 b = m_points[ring[v]];
    const Vector2 c = m_points[ring[w]];
    // Refuses a reflex corner and one on a straight line.
    if (Cross(b - a, c - a) < std::numeric_limits<float>::denorm_min()) return false;
    for (std::size_t p = 0; p < ring.size(); ++p) {
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, m_points[ring[p]])) return false;
    }
    return true;
}

// Edges count as inside, so a point that merely touches the triangle blocks the cut.
bool _Triangulator::InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Cross(a - c, p - c) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(b - a, p - a) >= 0.0f;
}

}  // namespace inkpaw
