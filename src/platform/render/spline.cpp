/*
 * Turns a closed Bézier spline into a polygon. `TraceOutline` makes a curve from each control
 * point to the next, the last one leading back to the first, and cuts it into as many chords as
 * `Curve::steps` asks for. Points that nearly coincide are welded, so that neighbours in the
 * result can be normalised into headings.
 */
#include "platform/render/spline.hpp"

#include <algorithm>
#include <cmath>

namespace inkpaw {
namespace {

/// How far a chord may stray from its curve, and how close two corners may be. World units.
constexpr float kFlatness = 0.003f;
constexpr float kWeldDistance = 1e-3f;
constexpr float kMostStepsPerCurve = 32.0f;

Vector2 HandleOf(const SplinePoint& point, Vector3 tangent) {
    return point.tangentMode == ShapeTangentMode::Linear ? point.position : point.position + Vector2{tangent};
}

struct Curve {
    Vector2 a, b, c, d;

    Vector2 At(float t) const {
        const float s = 1.0f - t;
        return a * (s * s * s) + b * (3.0f * s * s * t) + c * (3.0f * s * t * t) + d * (t * t * t);
    }

    // Also false when a square overflows, so huge coordinates are turned down like NaN.
    bool isFinite() const { return std::isfinite(glm::dot(a, a) + glm::dot(b, b) + glm::dot(c, c) + glm::dot(d, d)); }

    /// A chord strays by at most an eighth of the second derivative, over the square of the number of chords.
    int steps() const {
        if (a == b && c == d) return 1;
        const float bend = 6.0f * std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // With a = (0, 0), b = (0, 1), c = (1, 1) and d = (1, 0), `bend` is about 8.49 and the
        // root about 18.8, which makes 19 chords. The clamp comes before the cast, since an int
        // cannot hold every float.
        return static_cast<int>(std::clamp(std::ceil(std::sqrt(bend / 8.0f / kFlatness)), 1.0f, kMostStepsPerCurve));
    }
};

}  // namespace

std::vector<OutlinePoint> TraceOutline(const Spline& spline) {
    std::vector<OutlinePoint> outline;
    const auto touchesLast = [&](Vector2 point) {
        return glm::distance(outline.back().position, point) < kWeldDistance;
    };
    for (std::size_t i = 0; i < spline.size(); ++i) {
        const SplinePoint& from = spline[i];
        const SplinePoint& to = spline[(i + 1) % spline.size()];
        const Curve curve{from.position, HandleOf(from, from.rightTangent), HandleOf(to, to.leftTangent), to.position};
        if (!curve.isFinite()) return {};
        // Leaves out t = 1, since the next curve starts there.
        for (int step = 0, steps = curve.steps(); step < steps; ++step) {
            const Vector2 point = curve.At(static_cast<float>(step) / static_cast<float>(steps));
            if (!outline.empty() && touchesLast(point)) {
                // The edge that leaves this corner belongs to the later curve, so its index
                // replaces the earlier one.
                outline.back().controlPoint = i;
            } else {
                outline.push_back({point, i});
            }
        }
    }
    while (outline.size() > 1 && touchesLast(outline.front().position)) outline.pop_back();
    return outline;
}

std::vector<Vector2> SampleOutline(const Spline& spline) {
    std::vector<Vector2> positions;
    for (const OutlinePoint& point : TraceOutline(spline)) positions.push_back(point.position);
    return positions;
}

}  // namespace inkpaw
