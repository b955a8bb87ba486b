/*
 * Feeds outlines to PolygonCollider and checks the resulting shapes by their mass, by rays and by
 * letting them fall or roll. Flower and Scribble generate large and degenerate input, while the
 * table holds outlines whose area can be worked out by hand. With the default density, mass equals
 * area.
 */
#include <limits>
#include <numbers>
#include <random>

#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

using Outline = std::vector<Vector2>;
using Outlines = Playground;

constexpr float kSkin = 0.03f;

// The radius is 2 + sin(7 * angle), between 1 and 3. Half the integral of its square over a full
// turn is 4.5 pi, the area expected below.
Outline Flower(int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back((2 + std::sin(7 * angle)) * Vector2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

/// A random walk on a grid, which crosses itself, doubles back and repeats points.
Outline Scribble(std::mt19937& random, std::size_t points, float stride) {
    // The remainder is 0 to 6 and becomes a float before 3 is taken off, as unsigned arithmetic
    // would wrap below zero. Steps thus run from -3 to 3 strides, and a stride of 0 repeats one
    // point.
    const auto step = [&] { return stride * (static_cast<float>(random() % 7) - 3); };
    Outline outline{{2, 3}};
    while (outline.size() < points) outline.push_back(outline.back() + Vector2{step(), step()});
    return outline;
}

TEST_F(Outlines, WeighWhatTheyEnclose) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    // The crossed outline is two triangles of area 1, which a signed sum would cancel to 0. Skin
    // adds a rim with round corners: 1 + 4 * 0.03 + pi * 0.03 * 0.03 is about 1.123 for the unit
    // square. Even without skin a flat line gets weight, here 0.06 for a length of 3.
    const struct {
        const char* name;
        Outline outline;
        float skin;
        float area;
    } cases[] = {
        {"concave", kArch, 0, 3},
        {"clockwise", {kArch.rbegin(), kArch.rend()}, 0, 3},
        {"self-crossing", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0, 2},
        {"doubled points", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, 0, 1},
        {"damaged point", {{0, 0}, {1, 0}, {kNan, 0}, {1, 1}, {0, 1}}, 0, 1},
        {"thickened", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kSkin, 1.123f},
        {"flat", {{0, 0}, {1, 0}, {3, 0}}, kSkin, 0.183f},
        {"flat without skin", {{0, 0}, {1, 0}, {3, 0}}, 0, 0.06f},
        {"2,000 points", Flower(2000), 0, 4.5f * std::numbers::pi_v<float>},
    };
    for (const auto& [name, outline, skin, area] : cases) {
        EXPECT_NEAR(Shape(outline, BodyType::Dynamic, skin).body().mass(), area, 0.01f * area) << name;
    }
}

TEST_F(Outlines, AnyScribbleCoversItsPointsAndLandsOnTheFloor) {
    Floor().transform.SetPosition({0, -10});
    // The output of mt19937 for a given seed is fixed by the C++ standard, so a failing outline
    // number means the same outline on the next run.
    std::mt19937 random{1};
    std::vector<Outline> outlines{Scribble(random, 2000, 0.02f), Flower(2000)};
    for (std::size_t points = 1; points <= 40; ++points) {
        for (const float stride : {0.0f, 1e-5f, 0.002f, 0.03f, 0.2f})
            outlines.push_back(Scribble(random, points, stride));
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (const float skin : {0.0f, kSkin}) {
            SCOPED_TRACE(testing::Message() << "outline " << i << ", skin " << skin);
            const Thing shape = Shape(outlines[i], BodyType::Dynamic, skin);
            ASSERT_THAT(shape.body().mass(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
            const auto isCovered = [&](Vector2 point) { return !physics.RaycastAll(point, {}, 0).empty(); };
            // Points need to be covered only when there is a skin. The ray has no length and so
            // tests the point itself.
            ASSERT_TRUE(skin == 0 || std::ranges::all_of(outlines[i], isCovered));
            RunSeconds(2);
            ASSERT_THAT(shape.witness.log, testing::Contains("hit floor"));
            // Taken away so that the next shape meets the floor and not this one.
            shape.object.SetActive(false);
        }
    }
}

TEST_F(Outlines, ASpeckFarFromItsOriginStillFalls) {
    // The area is 0.0002, while products of the raw coordinates are near 810,000, where floats lie
    // 0.0625 apart.
    const Thing speck = Shape({{900, 900}, {900.02f, 900}, {900, 900.02f}}, BodyType::Dynamic);
    RunSeconds(1);
    EXPECT_LT(speck.y(), -4);
}

TEST_F(Outlines, ABallRollsOverTheSeamsOfGroundWithoutABump) {
    // Teeth below and kinks above put many seams into a surface that is all but level.
    Outline ground;
    for (int i = 0; i <= 30; ++i) ground.emplace_back(i, i % 2 == 0 ? -0.2f : -1.0f);
    for (int i = 30; i >= 0; --i) ground.emplace_back(i, i % 2 == 0 ? 0.0f : 0.004f);
    Shape(ground, kNoBody);
    for (const float speed : {1.0f, 2.0f, 3.0f, 5.0f}) {
        const Thing ball = Ball({0.5f, 0.3f}, 0.3f);
        RunSeconds(0.2f);
        ball.body().SetVelocity({speed, 0});
        // Rolling without slipping to the right is a clockwise turn, hence the minus: at speed 3
        // it is 10 radians, or about 573 degrees, a second.
        ball.body().SetAngularVelocity(-glm::degrees(speed / 0.3f));
        float hop = 0;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            hop = std::max(hop, ball.body().velocity().y);
        }
        // The slopes rise 0.004 per unit, so following them takes 0.004 * speed upwards. The limit
        // leaves room for that but not for a jolt at a seam.
        EXPECT_LT(hop, 0.02f * speed);
        EXPECT_GT(ball.body().velocity().x, 0.97f * speed);
        ball.object.SetActive(false);
    }
}

}  // namespace
}  // namespace inkpaw
