/*
 * Turns a line's points into one ribbon mesh and hands it to the painter. `Draw` splits the
 * object's map into a rigid part, which goes to the painter, and a stretch, which goes into the
 * points; it calls `Rebuild` only when the points, the look, the gradient or the stretch differ
 * from what the mesh was built from. `Rebuild` filters the points into a path, `CutSections` cuts
 * it into sections, and `AddRibbon` ties neighbouring sections together with quads, first for the
 * rim and then for the line over it.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/painter.hpp"
#include "platform/render/polygon.hpp"
#include "platform/scene/transform.hpp"

namespace inkpaw {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// A sharper turn is rounded in steps of this size. Radians.
constexpr float kRoundStep = kHalfTurn / 8.0f;
constexpr float kShortestSegment = 1e-4f;
constexpr float kStretchTolerance = 1e-3f;

/// A cut across the line. A join or a cap is a row of them that turn about one point.
struct Section {
    Vector2 centre;
    Vector2 across;
    float distance;
};

// `turn` must not be zero, or `share` divides by zero. Callers pass a half turn, which makes 8
// steps and 9 sections, or a join above `kRoundStep`, which makes at least 2 steps.
void AddTurn(std::vector<Section>& sections, Section from, float turn) {
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kRoundStep));
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        sections.push_back({from.centre, Turned(from.across, turn * share), from.distance});
    }
}

void AddJoin(std::vector<Section>& sections, Vector2 corner, Vector2 headingIn, Vector2 headingOut, float distance) {
    const float turn = TurnBetween(headingIn, headingOut);
    if (std::abs(turn) > kRoundStep) {
        AddTurn(sections, {corner, LeftOf(headingIn), distance}, turn);
    } else {
        sections.push_back({corner, Mitre(headingIn, headingOut), distance});
    }
}

/// A loop needs no join where it closes: its two caps lie on each other there.
std::vector<Section> CutSections(std::span<const Vector2> path) {
    std::vector<Section> sections;
    Vector2 heading = path.size() > 1 ? Heading(path[0], path[1]) : Vector2{1.0f, 0.0f};
    float distance = 0.0f;
    // The path needs at least one point. A section reaches to both sides of its centre, so a half
    // turn sweeps a whole disc. This one ends on the left, where the first segment carries on; a
    // path of one point becomes a dot.
    AddTurn(sections, {path[0], -LeftOf(heading), distance}, kHalfTurn);
    for (std::size_t i = 1; i < path.size(); ++i) {
        distance += glm::distance(path[i - 1], path[i]);
        if (i + 1 == path.size()) break;
        const Vector2 next = Heading(path[i], path[i + 1]);
        AddJoin(sections, path[i], heading, next, distance);
        heading = next;
    }
    AddTurn(sections, {path.back(), LeftOf(heading), distance}, kHalfTurn);
    return sections;
}

void AddRibbon(Mesh& mesh, std::span<const Section> sections, float halfWidth, const Gradient& gradient, Color tint) {
    // Keeps the division below finite for a dot, whose length is 0.
    const float length = std::max(sections.back().distance, kShortestSegment);
    for (const Section& section : sections) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vector2 toLeft = section.across * halfWidth;
        const Color color = gradient.Evaluate(section.distance / length) * tint;
        mesh.vertices.insert(mesh.vertices.end(), {section.centre + toLeft, section.centre - toLeft});
        mesh.colors.insert(mesh.colors.end(), {color, color});
        // The first section has no partner: when the rim is already in the mesh, `first - 2` would
        // tie the line to it.
        if (&section != sections.data()) mesh.AddQuad(first - 2, first - 1, first + 1, first);
    }
}

/// The place and turn of a map, without its scale.
Affine RigidPart(const Affine& map) {
    // A zero x axis cannot be normalised, so it counts as unturned. The y axis is built from x,
    // which leaves a mirrored or sheared map to the stretch.
    const Vector2 x = map.x == Vector2{} ? Vector2{1.0f, 0.0f} : glm::normalize(map.x);
    return {x, LeftOf(x), map.origin};
}

bool IsNear(const Affine& a, const Affine& b) {
    return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) < kStretchTolerance;
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    if (colors.size() < 2) return colors.empty() ? kWhite : colors.front();
    const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
    // The bound keeps `before + 1` in range at t = 1: with 3 colours, `place` is 2, `before` is 1
    // and the share of the last colour is 1.
    const std::size_t before = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return Mix(colors[before], colors[before + 1], place - static_cast<float>(before));
}

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector2{0.0f});
    _isStale = true;
}

Vector2 LineRenderer::GetPosition(int index) const {
    return _positions.at(static_cast<std::size_t>(index));
}

void LineRenderer::SetPosition(int index, Vector2 point) {
    _positions.at(static_cast<std::size_t>(index)) = point;
    _isStale = true;
}

void LineRenderer::SetPositions(std::span<const Vector2> points) {
    // The points may be this line's own.
    _positions = std::vector<Vector2>(points.begin(), points.end());
    _isStale = true;
}

// The scale goes into the mesh, so that it leaves the width alone; a line that only moves and turns keeps its mesh.
void LineRenderer::Draw(Painter& painter) const {
    const Material paint = material ? *material : Material{};
    const Look look{startWidth * widthMultiplier, paint.color, paint.rimWidth, paint.rimColor, loop};
    const Affine toWorld = useWorldSpace ? Affine{} : transform().localToWorld();
    const Affine rigid = RigidPart(toWorld);
    const Affine stretch = rigid.Inverse() * toWorld;
    if (_isStale || look != _builtLook || colorGradient != _builtGradient || !IsNear(stretch, _builtStretch)) {
        Rebuild(look, stretch);
    }
    painter.DrawMesh(_mesh, nullptr, rigid, kWhite);
}

void LineRenderer::Rebuild(const Look& look, const Affine& stretch) const {
    // Recorded before the early return below, so that a line with nothing to show is not rebuilt
    // at every draw.
    _builtLook = look;
    _builtGradient = colorGradient;
    _builtStretch = stretch;
    _isStale = false;
    _mesh.Clear();

    std::vector<Vector2> path;
    const auto extend = [&](Vector2 point) {
        // The sum of squares also overflows for huge coordinates, which are dropped along with NaN
        // and infinity.
        if (!std::isfinite(glm::dot(point, point))) return;
        // Neighbours in the path must differ, because `Heading` normalises the gap between them.
        if (path.empty() || glm::distance(path.back(), point) > kShortestSegment) path.push_back(point);
    };
    for (const Vector2 position : _positions) extend(stretch.Direction(position));
    if (path.empty() || look.width <= 0.0f) return;
    if (look.loop) extend(path.front());

    const std::vector<Section> sections = CutSections(path);
    if (look.rimWidth > 0.0f) AddRibbon(_mesh, sections, look.width / 2.0f + look.rimWidth, {}, look.rimColor);
    AddRibbon(_mesh, sections, look.width / 2.0f, colorGradient, look.tint);
}

}  // namespace inkpaw
