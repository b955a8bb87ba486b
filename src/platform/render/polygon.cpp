/*
 * Works out turns, mitres and triangles for outlines and lines. `TriangulateOutline` cuts one
 * corner at a time off the outline, asking `IsEar` whether the corner bends the right way and its
 * triangle covers no other remaining corner.
 */
#include "platform/render/polygon.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace inkpaw {
namespace {

/// The square of the longest mitre, halved and inverted: this lets one be about 3 long.
constexpr float kMitreLimit = 0.2f;

bool IsEar(Vector2 a, Vector2 b, Vector2 c, std::span<const Vector2> outline, std::span<const std::uint32_t> left) {
    if (Cross(b - a, c - b) < 0.0f) return false;
    // A flat corner can go at once: its triangle has no area.
    if (Cross(b - a, c - b) == 0.0f) return true;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vector2 p = outline[index];
        // Corners that share a place with the triangle's own, as where an outline touches itself,
        // do not block it.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
    });
}

}  // namespace

float TurnBetween(Vector2 from, Vector2 to) {
    return std::atan2(Cross(from, to), glm::dot(from, to));
}

Vector2 Turned(Vector2 vector, float radians) {
    return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

Vector2 Mitre(Vector2 headingIn, Vector2 headingOut) {
    // Headings (1, 0) and (0, 1) give (-1, 1) / 1. Towards a full reversal the sum shrinks to zero
    // while the divisor stays at 0.2, so the result shrinks too instead of blowing up.
    return LeftOf(headingIn + headingOut) / std::max(1.0f + glm::dot(headingIn, headingOut), kMitreLimit);
}

std::vector<std::uint32_t> TriangulateOutline(std::span<const Vector2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::uint32_t> triangles;
    // Moving on after each ear, instead of fanning out from it, avoids long slivers.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        if (!IsEar(outline[a], outline[b], outline[c], outline, left)) {
            // A whole round without an ear ends the loop, even with corners left over.
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace inkpaw
