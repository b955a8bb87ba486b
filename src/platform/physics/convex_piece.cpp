/*
 * Checks shapes and builds pieces from those that can be simulated. The makers test coordinates
 * first, then size; a polygon is welded, wrapped in its hull and only then judged by corners and
 * area.
 */
#include "platform/physics/convex_piece.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace inkpaw {
namespace {

constexpr float kLargestSimulableValue = 1e4f;
constexpr float kWeldDistance = 0.006f;
constexpr float kLeastArea = 2e-5f;

bool AreWelded(Vector2 a, Vector2 b) {
    return SquaredDistance(a, b) < kWeldDistance * kWeldDistance;
}

std::vector<Vector2> Welded(std::span<const Vector2> points) {
    std::vector<Vector2> kept;
    kept.reserve(points.size());
    for (const Vector2 point : points) {
        // Points are compared with the kept ones only, so the first of a cluster stays: of x = 0,
        // 0.004 and 0.008, the middle one goes and 0.008 is kept.
        if (std::ranges::none_of(kept, [&](Vector2 other) { return AreWelded(point, other); })) kept.push_back(point);
    }
    return kept;
}

// Sorts by x, then y, and builds the lower side left to right and the upper side back again, which
// makes the hull anticlockwise.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Vector2> hull;
    hull.reserve(points.size() + 1);
    const auto addSide = [&] {
        const std::size_t start = hull.size();
        for (const Vector2 point : points) {
            // Drops corners that turn right or lie on a straight line. `start` protects the side
            // built before.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of one side is the first of the other.
        hull.pop_back();
    };
    addSide();
    std::ranges::reverse(points);
    addSide();
    return hull;
}

}  // namespace

bool IsSimulable(float value) {
    return std::abs(value) <= kLargestSimulableValue;
}

bool IsSimulable(Vector2 point) {
    return IsSimulable(point.x) && IsSimulable(point.y);
}

ConvexPiece::ConvexPiece(std::span<const Vector2> corners, float radius) : _count(corners.size()), _radius(radius) {
    // The array has a fixed size and nothing is checked here, so the makers must pass at most
    // `kMaxCorners`.
    std::ranges::copy(corners, _corners.begin());
}

std::optional<ConvexPiece> ConvexPiece::Circle(Vector2 centre, float radius) {
    if (!IsSimulable(centre) || !IsSimulable(radius) || 2.0f * radius < kWeldDistance) return std::nullopt;
    return ConvexPiece{std::array{centre}, radius};
}

std::optional<ConvexPiece> ConvexPiece::Segment(Vector2 from, Vector2 to) {
    if (!IsSimulable(from) || !IsSimulable(to) || AreWelded(from, to)) return std::nullopt;
    return ConvexPiece{std::array{from, to}, 0.0f};
}

std::optional<ConvexPiece> ConvexPiece::Polygon(std::span<const Vector2> points) {
    if (points.empty() || !std::ranges::all_of(points, [](Vector2 point) { return IsSimulable(point); }))
        return std::nullopt;
    const std::vector<Vector2> hull = Hull(Welded(points));
    // Corners are counted on the hull, so nine points with one inside can still pass.
    if (hull.size() > kMaxCorners || SignedArea(hull) < kLeastArea) return std::nullopt;
    return ConvexPiece{hull, 0.0f};
}

}  // namespace inkpaw
