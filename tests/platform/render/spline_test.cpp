/*
 * Checks how splines become outlines and textured layers. Through turns plain corners into a
 * spline, BuildSplineLayers makes meshes of it with one of the shared profiles, and AreaOf
 * measures them. The layer tests look at areas, bounds and soundness rather than at exact
 * triangles, so the triangulation may change without breaking them.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/base/random.hpp"
#include "platform/render/picture.hpp"
#include "platform/render/spline_layers.hpp"
#include "platform/render/spline_shape.hpp"

namespace inkpaw {
namespace {

const Picture kFill{.size = {100, 100}};
const Picture kLedge{.size = {100, 30}};
const Picture kRim{.size = {100, 8}};
// The two angle ranges meet at 45 and at 315, which is -45 again, so together they cover the full
// turn. Edges that face up get kLedge.
const SplineProfile kGround{{{-45, 45, {&kLedge}}, {45, 315, {&kRim}}}, &kFill};
const SplineProfile kHollow{{{.sprites = {&kLedge}}}};

Spline Through(const std::vector<Vector2>& corners) {
    Spline spline;
    for (const Vector2 corner : corners) spline.push_back({corner});
    return spline;
}

float AreaOf(const Mesh& mesh) {
    float area = 0.0f;
    // Areas are summed without their sign, so triangles that overlap count twice and make the sum
    // too large.
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices.at(mesh.triangles[i + k]); };
        area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2.0f;
    }
    return area;
}

TEST(Spline, CurvesAreSampledCloselyAndLinearPointsIgnoreTheirTangents) {
    constexpr float kCircleHandle = 0.5523f;
    Spline circle;
    for (const Vector2 at : {Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0}, Vector2{0, -1}}) {
        const Vector3 tangent = Vector3{-at.y, at.x, 0} * kCircleHandle;
        circle.push_back({at, -tangent, tangent, ShapeTangentMode::Continuous});
    }
    const std::vector<Vector2> outline = SampleOutline(circle);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The midpoint of a chord is where it strays furthest from the circle, so the radius is
        // measured there. The modulo closes the loop.
        EXPECT_NEAR(glm::length(outline[i] + outline[(i + 1) % outline.size()]) / 2.0f, 1.0f, 0.005f);
    }

    for (SplinePoint& point : circle) point.tangentMode = ShapeTangentMode::Linear;
    EXPECT_EQ(SampleOutline(circle).size(), 4u);
}

TEST(SplineLayers, AConcaveShapeOfEitherWindingIsFilledOnceWithLedgesOnTop) {
    std::vector<Vector2> cup{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(cup)) {
        const std::vector<TexturedMesh> layers = BuildSplineLayers(Through(cup), kGround);
        ASSERT_EQ(layers.size(), 3u);
        // The box of 3 by 2 less the notch of 1 by 1 leaves 5.
        EXPECT_NEAR(AreaOf(layers[0].mesh), 5.0f, 0.03f);
        ASSERT_EQ(layers[1].texture, &kLedge);
        // Three upward edges of length 1 carry a ledge 0.3 high, which is 30 pixels at 100 to the
        // unit. It lies inside the shape: from the notch's floor at 1 it reaches down to 0.7.
        EXPECT_NEAR(AreaOf(layers[1].mesh), 3 * 0.3f, 0.06f);
        for (const Vector2 at : layers[1].mesh.vertices) EXPECT_GT(at.y, 0.69f);
    }
}

TEST(SplineLayers, NoBorderSticksOutOfAThinWedge) {
    for (const TexturedMesh& layer : BuildSplineLayers(Through({{0, 0}, {2, 0}, {2, 0.2f}}), kGround)) {
        for (const Vector2 at : layer.mesh.vertices) {
            // The wedge is at most 0.2 high, less than the ledge's 0.3, so the border has to be
            // held back at the slanted edge y = x / 10.
            EXPECT_TRUE(at.y > -1e-4f && at.x < 2.0001f && at.y < at.x / 10.0f + 1e-4f) << at.x << ' ' << at.y;
        }
    }
}

TEST(SplineLayers, DegenerateSplinesGiveSoundMeshesOrNone) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    // Squaring 1e30 overflows a float. Squaring 1e9 does not, but neighbouring floats there lie 64
    // apart.
    std::vector<Spline> splines{{},
                                Through({{1, 1}}),
                                Through({{0, 0}, {1, 0}}),
                                Through({{1, 1}, {1, 1}, {1, 1}}),
                                Through({{0, 0}, {1, 0}, {2, 0}}),
                                Through({{0, 0}, {kNan, 0}, {0, 1}}),
                                Through({{0, 0}, {1e30f, 0}, {0, 1}}),
                                Through({{0, 0}, {1e9f, 0}, {1e9f, 1e9f}}),
                                {{{0, 0}}, {.position = {1, 0}, .height = kNan, .spriteIndex = -7}, {{0, 1}}}};
    // On a coarse grid, so that points double and edges cross and run back over each other.
    Random random{1};
    for (int i = 0; i < 300; ++i) {
        Spline& scribble = splines.emplace_back();
        for (int k = random.Range(3, 9); k > 0; --k) scribble.push_back({{random.Range(0, 4), random.Range(0, 4)}});
    }

    for (const Spline& spline : splines) {
        for (const SplineProfile& profile : {kGround, kHollow, SplineProfile{{}, &kFill}}) {
            for (const auto& [texture, mesh] : BuildSplineLayers(spline, profile)) {
                ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
                // AreaOf also throws on an index past the vertices. A vertex that is not finite
                // shows up only if some triangle uses it.
                ASSERT_TRUE(std::isfinite(AreaOf(mesh)));
            }
        }
    }
}

}  // namespace
}  // namespace inkpaw
