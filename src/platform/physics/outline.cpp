#include "platform/physics/outline.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <polyclipping/clipper.hpp>

namespace inkpaw {
namespace {

namespace clipper = ClipperLib;

/// Clipper counts in whole steps.
constexpr double kStepsPerUnit = 1e4;
/// How far, in steps, a simplified outline may stray: little for ground, which things roll on, and for a thickened
/// outline a share of its skin, where the drawn line hides it.
constexpr double kLeastTolerance = 0.002 * kStepsPerUnit;
constexpr double kTolerancePerSkin = 0.2;

glm::dvec2 ToVector(clipper::IntPoint point) {
    return {point.X, point.Y};
}

double SquaredDistanceToSegment(glm::dvec2 point, glm::dvec2 from, glm::dvec2 to) {
    const glm::dvec2 along = to - from;
    const double squaredLength = glm::dot(along, along);
    const double share = squaredLength > 0.0 ? glm::dot(point - from, along) / squaredLength : 0.0;
    const glm::dvec2 away = point - from - std::clamp(share, 0.0, 1.0) * along;
    return glm::dot(away, away);
}

/// Douglas-Peucker on a closed path. Unlike Clipper's own cleaning, its error does not add up along a gentle curve.
clipper::Path Simplified(const clipper::Path& path, double tolerance) {
    const auto at = [&](std::size_t index) { return ToVector(path[index % path.size()]); };
    clipper::Path kept;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, path.size()}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        const glm::dvec2 from = at(first);
        const glm::dvec2 to = at(last);
        std::size_t farthest = first;
        double greatest = tolerance * tolerance;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double stray = SquaredDistanceToSegment(ToVector(path[i]), from, to);
            if (stray <= greatest) continue;
            greatest = stray;
            farthest = i;
        }
        if (farthest == first) {
            kept.push_back(path[first]);
        } else {
            stretches.emplace_back(farthest, last);
            stretches.emplace_back(first, farthest);
        }
    }
    return kept;
}

clipper::Paths OuterPaths(const clipper::PolyTree& tree) {
    clipper::Paths paths;
    for (const clipper::PolyNode* outer : tree.Childs) paths.push_back(outer->Contour);
    return paths;
}

clipper::Paths Filled(const clipper::Paths& paths) {
    clipper::Clipper uniter{clipper::ioStrictlySimple};
    uniter.AddPaths(paths, clipper::ptSubject, true);
    clipper::PolyTree tree;
    uniter.Execute(clipper::ctUnion, tree, clipper::pftNonZero);
    return OuterPaths(tree);
}

/// The outer edge of the thickened line holds all of the fill as well.
clipper::Paths Thickened(const clipper::Path& path, double skin, double tolerance) {
    clipper::ClipperOffset offset;
    offset.ArcTolerance = tolerance;
    offset.AddPath(path, clipper::jtRound, path.size() > 2 ? clipper::etClosedLine : clipper::etOpenRound);
    clipper::PolyTree tree;
    offset.Execute(tree, skin);
    clipper::Paths paths = OuterPaths(tree);
    for (clipper::Path& outer : paths) outer = Simplified(outer, tolerance);
    return paths;
}

clipper::Path ToPath(std::span<const Vector2> outline) {
    clipper::Path path;
    path.reserve(outline.size());
    for (const Vector2 point : outline) {
        path.emplace_back(std::llround(point.x * kStepsPerUnit), std::llround(point.y * kStepsPerUnit));
    }
    return path;
}

Ring ToRing(const clipper::Path& path) {
    Ring ring;
    ring.reserve(path.size());
    for (const clipper::IntPoint point : path) ring.emplace_back(ToVector(point) / kStepsPerUnit);
    return ring;
}

}  // namespace

std::vector<Ring> OuterRings(std::span<const Vector2> outline, float skin) {
    if (outline.empty()) return {};
    const double skinSteps = skin * kStepsPerUnit;
    const double tolerance = std::max(kLeastTolerance, kTolerancePerSkin * skinSteps);
    const clipper::Path path = Simplified(ToPath(outline), tolerance);
    std::vector<Ring> rings;
    // Simplifying can make a path cross itself, so filling comes last.
    for (const clipper::Path& outer : Filled(skin > 0 ? Thickened(path, skinSteps, tolerance) : clipper::Paths{path})) {
        rings.push_back(ToRing(outer));
    }
    return rings;
}

}  // namespace inkpaw
