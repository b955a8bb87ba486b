/*
 * Builds the textured meshes of a spline shape. `TraceNodes` turns the spline into an
 * anticlockwise loop of corners and gives each the border of the edge that leaves it. With a fill
 * texture, `BuildFilled` stacks the fill, the ledges and the rim, in that order; without one, each
 * bordered run becomes a row of dashes. `SplitIntoRuns` groups the edges by border, and `CutRungs`
 * measures the distances along them by which strips and dashes are placed. The inside lies to the
 * left, so `LeftOf` a heading points inward.
 */
#include "platform/render/spline_layers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/picture.hpp"
#include "platform/render/polygon.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/render/stencil.hpp"

namespace inkpaw {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
constexpr int kStepsPerQuarter = 6;
/// Radians: a gentler corner is left as it is, and a sharper one is rounded in steps of this size.
constexpr float kRoundStep = kQuarterTurn / kStepsPerQuarter;
/// World units: the largest radius of a corner, and how far rounding may take it from its collider.
constexpr float kCornerRadius = 0.12f;
constexpr float kCornerLoss = 0.05f;
/// The share of an edge that the corner at either end may take.
constexpr float kCornerShare = 0.45f;
/// The outer share of the rim's picture that holds its line. Over a ledge, the shading below that is left out.
constexpr float kRimLineShare = 0.7f;
constexpr float kMostDashes = 2000.0f;
constexpr float kShortest = 1e-3f;
constexpr float kLargestHeight = 100.0f;

/// How an edge is bordered.
struct Border {
    const Picture* picture = nullptr;
    float height = 1.0f;

    // Needs a picture. One of 200 by 50 pixels at height 1 covers 2 by 0.5 world units.
    Vector2 tileSize() const { return picture->size * height / kPixelsPerUnit; }
    bool operator==(const Border&) const = default;
};

/// A corner of an anticlockwise outline, with the border of the edge that leaves it. The inside is to the left.
struct Node {
    Vector2 position;
    Border border;
};

/// Edges in a row that have the same border.
struct Run {
    Border border;
    std::vector<Vector2> path;
    /// It is the whole outline, and its last point repeats its first.
    bool isClosed = false;
};

/// A cut across a strip.
struct Rung {
    Vector2 position;
    // Can be a mitre, longer than 1 at a corner, so that a step along it goes 1 deep into both
    // edges unless a hairpin cuts it short.
    Vector2 inward;
    float distance;
};

std::vector<Vector2> PositionsOf(const auto& points) {
    std::vector<Vector2> positions;
    positions.reserve(points.size());
    for (const auto& point : points) positions.push_back(point.position);
    return positions;
}

Border ChooseBorder(const SplineProfile& profile, const SplinePoint& point, Vector2 heading) {
    // Written as a negated range so that NaN is turned down as well.
    if (!(point.height > kShortest && point.height < kLargestHeight)) return {};
    // The angle of the outward side, anticlockwise from up: a top edge runs left and faces 0, and
    // a left side runs down and faces 90.
    const float facing = glm::degrees(TurnBetween({0.0f, 1.0f}, -LeftOf(heading)));
    for (const auto& [from, to, sprites] : profile.angleRanges) {
        const auto holds = [low = from, high = to](float degrees) { return degrees >= low && degrees <= high; };
        // The angle lies between -180 and 180, so it is also tried a full turn away: -175 falls in
        // a range from 170 to 190 as 185.
        if (sprites.empty() || !(holds(facing) || holds(facing + 360.0f) || holds(facing - 360.0f))) continue;
        const int index = std::clamp(point.spriteIndex, 0, static_cast<int>(sprites.size()) - 1);
        return {sprites[static_cast<std::size_t>(index)], point.height};
    }
    return {};
}

std::vector<Node> TraceNodes(const Spline& spline, const SplineProfile& profile) {
    const std::vector<OutlinePoint> outline = TraceOutline(spline);
    if (outline.size() < 2) return {};
    const bool isClockwise = SignedArea(PositionsOf(outline)) < 0.0f;
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector2 from = outline[i].position;
        Vector2 to = outline[(i + 1) % outline.size()].position;
        // Swapped before the heading is taken, so that the border is chosen for the outward side.
        // The nodes then run backwards, and the reversal below mends that: clockwise A, B, C
        // becomes A with the border of edge CA, C with that of BC, and B with that of AB.
        if (isClockwise) std::swap(from, to);
        nodes.push_back({from, ChooseBorder(profile, spline[outline[i].controlPoint], Heading(from, to))});
    }
    if (isClockwise) std::ranges::reverse(nodes);
    return nodes;
}

void AddRoundedCorner(std::vector<Node>& rounded, const Node& before, const Node& corner, const Node& after) {
    const Vector2 heading = Heading(before.position, corner.position);
    const float turn = TurnBetween(heading, Heading(corner.position, after.position));
    const float half = std::abs(turn) / 2.0f;
    const float room = kCornerShare * std::min(glm::distance(before.position, corner.position),
                                               glm::distance(corner.position, after.position));
    // The smallest of three limits. With h as half the turn, an arc of radius r starts r * tan(h)
    // from the corner and passes r * (1 / cos(h) - 1) from it. A turn of 90 degrees allows 0.05 /
    // 0.414, about 0.121, so `kCornerRadius` decides; one of 120 degrees allows only 0.05 / 1.
    const float radius =
        std::abs(turn) < kRoundStep
            ? 0.0f
            : std::min({kCornerRadius, kCornerLoss / (1.0f / std::cos(half) - 1.0f), room / std::tan(half)});
    // Near a hairpin the limits fall to nothing, and the corner stays as it is.
    if (radius < kShortest) {
        rounded.push_back(corner);
        return;
    }
    const Vector2 toCentre = LeftOf(heading) * std::copysign(radius, turn);
    const Vector2 centre = corner.position - heading * radius * std::tan(half) + toCentre;
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kRoundStep));
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        // The first half of the arc keeps the border of the edge that comes in, and the rest takes
        // that of the edge that goes out.
        rounded.push_back({centre - Turned(toCentre, turn * share), share < 0.5f ? before.border : corner.border});
    }
}

std::vector<Node> RoundCorners(const std::vector<Node>& nodes) {
    std::vector<Node> rounded;
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        AddRoundedCorner(rounded, nodes[(i + count - 1) % count], nodes[i], nodes[(i + 1) % count]);
    }
    // Far from the origin, a float cannot tell the steps of a corner apart.
    const auto coincide = [](const Node& a, const Node& b) { return a.position == b.position; };
    rounded.erase(std::unique(rounded.begin(), rounded.end(), coincide), rounded.end());
    if (rounded.front().position == rounded.back().position) rounded.pop_back();
    return rounded;
}

std::vector<Run> SplitIntoRuns(std::vector<Node> nodes) {
    const auto change = std::ranges::adjacent_find(nodes, std::not_equal_to{}, &Node::border);
    const bool isUniform = change == nodes.end();
    // Starts the list right after a change, so that its end cuts no run in two: borders A A B A
    // become B A A A, two runs instead of three.
    if (!isUniform) std::rotate(nodes.begin(), change + 1, nodes.end());
    std::vector<Run> runs;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (runs.empty() || runs.back().border != nodes[i].border) {
            runs.push_back({nodes[i].border, {nodes[i].position}, isUniform});
        }
        runs.back().path.push_back(nodes[(i + 1) % nodes.size()].position);
    }
    std::erase_if(runs, [](const Run& run) { return !run.border.picture; });
    return runs;
}

// The path needs at least two points, and neighbours that differ.
std::vector<Rung> CutRungs(const std::vector<Vector2>& path, bool isClosed) {
    const std::size_t last = path.size() - 1;
    const auto edge = [&](std::size_t i) { return Heading(path[i], path[i + 1]); };
    std::vector<Rung> rungs;
    float distance = 0.0f;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i > 0) distance += glm::distance(path[i - 1], path[i]);
        // At its ends, a closed path borrows the edge from the other end, which gives both the
        // same mitre; an open one uses its own edge twice, which gives a square cut.
        const Vector2 headingIn = edge(i > 0 ? i - 1 : isClosed ? last - 1 : 0);
        const Vector2 headingOut = edge(i < last ? i : isClosed ? 0 : last - 1);
        rungs.push_back({path[i], Mitre(headingIn, headingOut), distance});
    }
    return rungs;
}

/// The rung at `distance` along a row of them, square to its edge.
Rung RungAt(const std::vector<Rung>& rungs, float distance) {
    // The search leaves out the last rung and falls back to it, so a distance at or past the end
    // is still measured along the last edge.
    const auto after =
        std::find_if(rungs.begin() + 1, rungs.end() - 1, [&](const Rung& rung) { return rung.distance > distance; });
    const Rung& before = *(after - 1);
    const Vector2 heading = Heading(before.position, after->position);
    return {before.position + heading * (distance - before.distance), LeftOf(heading), distance};
}

Mesh& StripFor(std::vector<TexturedMesh>& layers, const Picture* picture) {
    // Only the last layer is reused, since adding to an earlier one would change what lies over
    // what. The returned reference holds until `layers` grows.
    if (layers.empty() || layers.back().texture != picture || !layers.back().mesh.isStrip) {
        layers.push_back({picture, {.isStrip = true}});
    }
    return layers.back().mesh;
}

/// Lays the outer `share` of a strip between two rungs. The pattern runs along the edge and is not sheared by mitres.
void AddSpan(Mesh& mesh, Stencil& stencil, const Rung& from, const Rung& to, Vector2 tile, float share) {
    if (from.position == to.position) return;
    const Vector2 heading = Heading(from.position, to.position);
    const auto corner = [&](const Rung& rung, float depth) {
        const Vector2 offset = rung.inward * depth * tile.y;
        // The mitre shifts the corner along the edge, and u counts that shift. It runs against the
        // heading: on a top edge, which runs left, u grows to the right.
        return Stencil::Corner{rung.position + offset,
                               {-(rung.distance + glm::dot(offset, heading)) / tile.x, 1.0f - depth}};
    };
    stencil.AddQuad(mesh, corner(from, 0.0f), corner(to, 0.0f), corner(to, share), corner(from, share));
}

/// Ends a ledge by bending its lower edge round a quarter circle and up to the outline.
void AddLedgeEnd(Mesh& mesh, Stencil& stencil, const Rung& end, Vector2 onward, Vector2 tile, float radius) {
    const float u = -end.distance / tile.x;
    // Lies at depth tile.y - radius, where the strip has v = radius / tile.y. Around it the rim
    // stays at v = 0, the lower edge of the picture.
    const Stencil::Corner centre{end.position + end.inward * (tile.y - radius), {u, radius / tile.y}};
    const auto rim = [&](float angle) {
        return Stencil::Corner{centre.position + (end.inward * std::cos(angle) + onward * std::sin(angle)) * radius,
                               {u, 0.0f}};
    };
    for (int step = 0; step < kStepsPerQuarter; ++step) {
        stencil.AddTriangle(mesh, centre, rim(static_cast<float>(step) * kRoundStep),
                            rim(static_cast<float>(step + 1) * kRoundStep));
    }
    stencil.AddQuad(mesh, centre, rim(kQuarterTurn), {end.position + onward * radius, {u, 0.0f}},
                    {end.position, centre.uv});
}

void AddLedge(Mesh& mesh, Stencil& stencil, const Run& run) {
    const Vector2 tile = run.border.tileSize();
    std::vector<Rung> rungs = CutRungs(run.path, run.isClosed);
    if (!run.isClosed) {
        // The two ends take at most the whole run: at 0.3 long with tiles 0.4 high, each takes
        // 0.15 and nothing is left between them.
        const float radius = std::min(tile.y, rungs.back().distance) / 2.0f;
        const Rung first = RungAt(rungs, radius);
        const Rung last = RungAt(rungs, rungs.back().distance - radius);
        std::erase_if(
            rungs, [&](const Rung& rung) { return rung.distance <= first.distance || rung.distance >= last.distance; });
        rungs.insert(rungs.begin(), first);
        rungs.push_back(last);
        AddLedgeEnd(mesh, stencil, first, LeftOf(first.inward), tile, radius);
        AddLedgeEnd(mesh, stencil, last, -LeftOf(last.inward), tile, radius);
    }
    for (std::size_t i = 1; i < rungs.size(); ++i) AddSpan(mesh, stencil, rungs[i - 1], rungs[i], tile, 1.0f);
}

/// Fades the outer edge of a strip out over one pixel.
void AddFeather(Mesh& mesh, const std::vector<Rung>& rungs, float tileLength) {
    // A mesh with colours or feathers needs one for each vertex, so the strip's earlier vertices
    // are filled in first. Whatever is added after this must bring its own.
    mesh.colors.resize(mesh.vertices.size(), kWhite);
    mesh.feather.resize(mesh.vertices.size(), Vector2{0.0f});
    for (const Rung& rung : rungs) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), 2, rung.position);
        mesh.uv.insert(mesh.uv.end(), 2, {-rung.distance / tileLength, 1.0f});
        mesh.colors.insert(mesh.colors.end(), {kWhite, kWhite.WithAlpha(0.0f)});
        // Outward along the mitre, so that the fade keeps its depth at corners.
        mesh.feather.insert(mesh.feather.end(), {Vector2{0.0f}, -rung.inward});
        if (&rung != rungs.data()) mesh.AddQuad(first - 2, first - 1, first + 1, first);
    }
}

void AddRim(Mesh& mesh, Stencil& stencil, const std::vector<Node>& nodes, const Picture* picture) {
    std::vector<Vector2> path = PositionsOf(nodes);
    path.push_back(path.front());
    const std::vector<Rung> rungs = CutRungs(path, true);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Edges with another border, or with none, get the rim at height 1 and only its outer
        // part.
        const bool isPlain = nodes[i].border.picture == picture;
        const Border border = isPlain ? nodes[i].border : Border{picture};
        AddSpan(mesh, stencil, rungs[i], rungs[i + 1], border.tileSize(), isPlain ? 1.0f : kRimLineShare);
    }
    AddFeather(mesh, rungs, Border{picture}.tileSize().x);
}

const Picture* ThinnestStrip(const SplineProfile& profile) {
    const Picture* thinnest = nullptr;
    for (const auto& range : profile.angleRanges) {
        for (const Picture* sprite : range.sprites) {
            if (sprite && (!thinnest || sprite->size.y < thinnest->size.y)) thinnest = sprite;
        }
    }
    return thinnest;
}

std::vector<TexturedMesh> BuildFilled(const std::vector<Node>& nodes, const SplineProfile& profile) {
    const std::vector<Node> rounded = RoundCorners(nodes);
    if (rounded.size() < 3) return {};
    Mesh fill{.vertices = PositionsOf(rounded)};
    fill.triangles = TriangulateOutline(fill.vertices);
    fill.uv = fill.vertices;
    Stencil stencil{fill};

    std::vector<TexturedMesh> layers{{profile.fillTexture, std::move(fill)}};
    const Picture* rim = ThinnestStrip(profile);
    // Ledges follow the unrounded corners. Edges that carry the rim's own picture are left to
    // `AddRim`.
    for (const Run& run : SplitIntoRuns(nodes)) {
        if (run.border.picture != rim) AddLedge(StripFor(layers, run.border.picture), stencil, run);
    }
    if (rim) AddRim(StripFor(layers, rim), stencil, rounded, rim);
    return layers;
}

/// Lays whole tiles end to end, each of them straight, so that no corner tears a dash.
void AddDashes(Mesh& mesh, const Run& run) {
    const Vector2 tile = run.border.tileSize();
    const std::vector<Rung> rungs = CutRungs(run.path, run.isClosed);
    const float length = rungs.back().distance;
    // Whole tiles, stretched to fit: a run 1 long with tiles 0.3 long gets 3 of about 0.333. The
    // clamp comes before the cast and bounds the size of the mesh.
    const int count = static_cast<int>(std::clamp(std::round(length / tile.x), 1.0f, kMostDashes));
    Vector2 from = run.path.front();
    for (int i = 1; i <= count; ++i) {
        const Vector2 to = RungAt(rungs, length * static_cast<float>(i) / static_cast<float>(count)).position;
        if (to == from) continue;
        const Vector2 half = LeftOf(Heading(from, to)) * tile.y / 2.0f;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The corners go round from the outer side of `from`, and the dash lies half on each side
        // of the outline.
        mesh.vertices.insert(mesh.vertices.end(), {from - half, from + half, to + half, to - half});
        mesh.uv.insert(mesh.uv.end(), {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}});
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
        from = to;
    }
}

}  // namespace

std::vector<TexturedMesh> BuildSplineLayers(const Spline& spline, const SplineProfile& profile) {
    const std::vector<Node> nodes = TraceNodes(spline, profile);
    if (nodes.empty()) return {};
    if (profile.fillTexture) return BuildFilled(nodes, profile);
    std::vector<TexturedMesh> layers;
    for (const Run& run : SplitIntoRuns(nodes)) AddDashes(StripFor(layers, run.border.picture), run);
    return layers;
}

}  // namespace inkpaw
