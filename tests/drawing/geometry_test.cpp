/*
 * Tests the geometry behind drawn strokes: whether two segments meet, whether a stroke crosses
 * itself, how an outline is filled with triangles, and how a sprite's region is cut from its
 * sheet. The crossing tests start from hand-made cases, then compare random segments in several
 * orders, where the answer must not depend on the order, and end with whole strokes.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drawing/create_mesh.hpp"
#include "drawing/draw_line.hpp"
#include "drawing/texture_convert.hpp"
#include "platform/base/log.hpp"
#include "platform/base/random.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<Vector2>;

TEST(CrossingTest, SegmentsMeetWhereTheyCrossOrTouchButNeverAtASharedEnd) {
    struct Case {
        const char* name;
        _DrawLine::MyLine first;
        _DrawLine::MyLine second;
        bool meets;
    };
    // In the last two rows the sign of y - x tells the side of the diagonal. The ends of the first
    // tiny segment give -1e-30 and -2e-30, the same side, so it is missed; those of the second
    // give 1e-30 and -2e-30, so it is crossed.
    const Case cases[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true},
        {"apart, each inside the other's box", {{0, 0}, {2, 2}}, {{1.5f, 0}, {2, 1}}, false},
        {"the arms of a thin hairpin", {{0, 0}, {2, 1}}, {{2, 1.15f}, {0, 0.15f}}, false},
        {"an end on the other's middle", {{0, 0}, {2, 0}}, {{1, 1}, {1, 0}}, true},
        {"overlapping along one line", {{0, 0}, {2, 2}}, {{3, 3}, {1, 1}}, true},
        {"apart along one line", {{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, false},
        {"one inside the other along one line", {{0, 0}, {3, 0}}, {{1, 0}, {2, 0}}, true},
        {"crossing at a shared end", {{0, 0}, {2, 2}}, {{2, 2}, {4, 0}}, false},
        {"doubling back from a shared end", {{0, 0}, {2, 0}}, {{2, 0}, {1, 0}}, false},
        // Far from the game's scale, where a sum of products in plain double loses the small terms.
        {"a vast diagonal past a tiny segment",
         {{-1e30f, -1e30f}, {1e30f, 1e30f}},
         {{2e-30f, 1e-30f}, {3e-30f, 1e-30f}},
         false},
        {"a vast diagonal through a tiny segment",
         {{-1e30f, -1e30f}, {1e30f, 1e30f}},
         {{1e-30f, 2e-30f}, {3e-30f, 1e-30f}},
         true},
    };
    for (const Case& pair : cases) {
        // Both orders of the pair are asked, each also with one segment turned round, since
        // neither may change the answer.
        for (const bool isSwapped : {false, true}) {
            const auto [one, other] =
                isSwapped ? std::pair{pair.second, pair.first} : std::pair{pair.first, pair.second};
            EXPECT_EQ(_DrawLine{}.IsLinesIntersect(one, other), pair.meets) << pair.name;
            EXPECT_EQ(_DrawLine{}.IsLinesIntersect({one.endPoint, one.startPoint}, other), pair.meets) << pair.name;
        }
    }
}

// A phone's pixel is no round number of world units, so points that line up on the screen almost line up in the
// world, and only an exact test gives one answer whichever way round it is asked.
TEST(CrossingTest, TouchingOnWholePixelsHasOneAnswerWhicheverWayRound) {
    constexpr float kWorldPerPixel = 10.0f / 1920.0f;
    const auto world = [&](int x, int y) { return Vector2{x - 540, y - 960} * kWorldPerPixel; };
    Random random{7};
    int touching = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 from = world(random.Range(0, 1080), random.Range(0, 1920));
        // A step of (0, 0) can come up too and makes the line a single point.
        const Vector2 step{static_cast<float>(random.Range(-9, 10)), static_cast<float>(random.Range(-9, 10))};
        const auto along = [&](int steps) { return from + step * (kWorldPerPixel * static_cast<float>(steps)); };
        const _DrawLine::MyLine line{from, along(6)};
        // Starts a whole number of steps along the line and ends one unit above another such
        // place. Rounding decides whether the start touches the line or just misses it, so only
        // agreement is checked, not a fixed answer.
        const _DrawLine::MyLine end{along(random.Range(1, 6)), along(random.Range(-3, 9)) + Vector2{0, 1}};
        const bool meets = _DrawLine{}.IsLinesIntersect(line, end);
        touching += meets;
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect(end, line), meets);
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect({line.endPoint, line.startPoint}, end), meets);
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect(line, {end.endPoint, end.startPoint}), meets);
    }
    // Without a single touch the comparisons above would agree on "no" and prove little.
    EXPECT_GT(touching, 0);
}

// Segments of every scale that floats reach, nearly in line. An exact test gives one answer whichever way round it is
// asked; one that rounds answers as the order of its terms happens to fall.
TEST(CrossingTest, FarFromTheGamesScaleTheAnswerIsTheSameWhicheverWayRound) {
    Random random{11};
    const auto scale = [&] { return std::pow(10.0f, static_cast<float>(random.Range(-30, 31))); };
    int meeting = 0;
    for (int i = 0; i < 20000; ++i) {
        // Floats just above 1 are about 1.2e-7 apart, so the slope is 1 or one of its near
        // neighbours.
        const Vector2 direction{1.0f, 1.0f + random.Range(-2, 3) * 1e-7f};
        const auto onTheLine = [&] { return direction * (scale() * static_cast<float>(random.Range(-9, 10))); };
        // The offset has a scale drawn separately from that of the point, so it can be lost in
        // rounding or outweigh the point altogether.
        const auto nearTheLine = [&] { return onTheLine() + Vector2{0.0f, scale() * random.Range(-3, 4) * 1e-6f}; };
        const _DrawLine::MyLine line{onTheLine(), onTheLine()};
        const _DrawLine::MyLine other{nearTheLine(), nearTheLine()};
        const bool meets = _DrawLine{}.IsLinesIntersect(line, other);
        meeting += meets;
        const _DrawLine::MyLine backwards{line.endPoint, line.startPoint};
        const _DrawLine::MyLine otherBackwards{other.endPoint, other.startPoint};
        for (const auto& [one, two] : {std::pair{other, line}, std::pair{backwards, other}, std::pair{other, backwards},
                                       std::pair{line, otherBackwards}, std::pair{otherBackwards, backwards}}) {
            // ASSERT stops at the first disagreement and prints the four points, which are needed
            // to repeat the case.
            ASSERT_EQ(_DrawLine{}.IsLinesIntersect(one, two), meets) << fmt::format(
                "({}, {})-({}, {}) against ({}, {})-({}, {})", line.startPoint.x, line.startPoint.y, line.endPoint.x,
                line.endPoint.y, other.startPoint.x, other.startPoint.y, other.endPoint.x, other.endPoint.y);
        }
    }
    EXPECT_GT(meeting, 0);
}

TEST(CrossingTest, WhatIsNotAFiniteNumberNeverMeets) {
    // These pairs meet as they stand, which is asserted first, so a later "no" comes from the one
    // coordinate that was replaced.
    const std::pair<_DrawLine::MyLine, _DrawLine::MyLine> meeting[] = {
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}},  // crossing
        {{{0, 0}, {2, 0}}, {{1, 1}, {1, 0}}},  // an end on the other's middle
        {{{0, 0}, {3, 0}}, {{1, 0}, {2, 0}}},  // one inside the other along one line
    };
    for (const auto& [first, second] : meeting) {
        ASSERT_TRUE(_DrawLine{}.IsLinesIntersect(first, second));
        for (const float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()}) {
            for (int coordinate = 0; coordinate < 8; ++coordinate) {
                _DrawLine::MyLine lines[] = {first, second};
                // The eight numbers are counted through both segments: coordinate / 4 picks the
                // segment, the remainder its start or end, and the parity x or y. For 6 that is
                // the second segment, its end, and x.
                Vector2& point = coordinate % 4 < 2 ? lines[coordinate / 4].startPoint : lines[coordinate / 4].endPoint;
                point[coordinate % 2] = odd;
                const std::string where =
                    fmt::format("({}, {})-({}, {}) against ({}, {})-({}, {})", lines[0].startPoint.x,
                                lines[0].startPoint.y, lines[0].endPoint.x, lines[0].endPoint.y, lines[1].startPoint.x,
                                lines[1].startPoint.y, lines[1].endPoint.x, lines[1].endPoint.y);
                EXPECT_FALSE(_DrawLine{}.IsLinesIntersect(lines[0], lines[1])) << where;
                EXPECT_FALSE(_DrawLine{}.IsLinesIntersect(lines[1], lines[0])) << where;
            }
        }
    }
}

TEST(CrossingTest, TheFirstSegmentIsProbedAloneAndTheRestEachAgainstLaterOnes) {
    struct Case {
        const char* name;
        Points drawn;
        bool meetsFirst;
        bool meetsLater;
    };
    // In "a loop after a tail" the last segment runs from (2, 2) to (1, -1) and cuts the second
    // one at x = 4/3. The first segment ends at x = -1 and is not touched, so only the later check
    // reports it. A stroke that ends on its own first point merely shares an end, which doesn't
    // count.
    const Case cases[] = {
        {"three points", {{0, 0}, {2, 0}, {1, 0}}, false, false},
        {"straight", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, false, false},
        {"back into the first box, not touching", {{0, 0}, {2, 2}, {3, 0}, {1.9f, 0.1f}}, false, false},
        {"back onto the first segment", {{0, 0}, {2, 0}, {2, 1}, {1, 0}}, true, false},
        {"ending exactly on the first point", {{0, 0}, {2, 0}, {2, 2}, {0, 0}}, false, false},
        {"a loop after a tail", {{-2, 0}, {-1, 0}, {2, 0}, {2, 2}, {1, -1}}, false, true},
        {"a thin hairpin", {{0, 0}, {1, 0.5f}, {2, 1}, {2.1f, 1.1f}, {2, 1.15f}, {1, 0.65f}, {0, 0.15f}}, false, false},
    };
    for (Case stroke : cases) {
        // The points are written in drawing order but passed newest first, so the segment drawn
        // first is at the end of the list. The loop variable is a copy because it is reversed in
        // place.
        std::ranges::reverse(stroke.drawn);
        EXPECT_EQ(_DrawLine{}.IsCollideLineWithItSelf(stroke.drawn), stroke.meetsFirst) << stroke.name;
        EXPECT_EQ(_DrawLine{}.IsCollideLineWithAllPoint(stroke.drawn), stroke.meetsLater) << stroke.name;
    }
}

std::vector<std::uint32_t> TrianglesOf(const Points& points) {
    // The result is dereferenced at once, so a mesh has to come back even when no triangle could
    // be made.
    return _CreateMesh{}.CreateMeshFromListPoint(points)->triangles;
}

TEST(FillMesh, TrianglesRunClockwiseWhicheverWayTheOutlineRan) {
    // The outline runs counter-clockwise, and the triangle goes (1, 0), (0, 0), (0, 1), which is
    // clockwise. The next outline is already clockwise and keeps its direction.
    EXPECT_THAT(TrianglesOf({{0, 0}, {1, 0}, {0, 1}}), ElementsAre(1, 0, 2));
    EXPECT_THAT(TrianglesOf({{0, 0}, {0, 1}, {1, 0}}), ElementsAre(1, 2, 0));
}

TEST(FillMesh, CoversAConcaveOutlineExactlyAndTilesByPlace) {
    // A square of 3 by 3 with a notch 1 wide and 2 deep, so the area is 9 - 2 = 7. A triangle laid
    // across the notch would add to the sum.
    const Points cup{{-1, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {0, 0}, {0, 2}, {-1, 2}};
    const auto mesh = _CreateMesh{}.CreateMeshFromArrayPoints(cup);
    float area = 0.0f;
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        const Vector2 corner = cup[mesh->triangles[i]];
        area += std::abs(Cross(cup[mesh->triangles[i + 1]] - corner, cup[mesh->triangles[i + 2]] - corner)) / 2.0f;
    }
    EXPECT_FLOAT_EQ(area, 7.0f);
    // The texture coordinates equal the positions, so the pattern depends on where a point lies
    // and not on the size of the shape.
    EXPECT_EQ(mesh->uv, cup);
}

TEST(FillMesh, GivesUpOnWhatIsNoSimplePolygon) {
    EXPECT_THAT(TrianglesOf({{0, 0}, {1, 1}, {2, 2}}), IsEmpty());
    // This outline crosses itself. Four corners would need two triangles, but after the first one
    // no further triangle is cut, which leaves three indices.
    EXPECT_THAT(TrianglesOf({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), testing::SizeIs(3));

    std::string logged;
    const LogCapture capture{[&](LogLevel, std::string_view line) { logged = line; }};
    EXPECT_THAT(TrianglesOf({}), IsEmpty());
    EXPECT_EQ(logged, "<color=red>input vector3 array invalue, please check again?</color>");
}

TEST(TextureConvert, CutsOutTheSpritesRegion) {
    Texture sheet{3, 3, std::vector(9, kWhite)};
    // Index 7 is row 2, column 1 of the sheet. The region starts at (1.5, 1), and the half is
    // dropped, so the pixel lands in row 1, column 0 of the cutout, at index 2.
    sheet.pixels[7] = kRed;
    const Rect size{{0, 0}, {2, 2}};
    EXPECT_THAT(_TextureConvert::ConvertSpriteToTexture({sheet, size, {{1.5f, 1}, {3.5f, 3}}}).pixels,
                ElementsAre(kWhite, kWhite, kRed, kWhite));
    // From (2, 2) a cutout of 2 by 2 would reach past the 3 by 3 sheet, so it throws instead of
    // reading beyond the pixels.
    EXPECT_THROW(_TextureConvert::ConvertSpriteToTexture({sheet, size, {{2, 2}, {4, 4}}}), std::out_of_range);
}

}  // namespace
}  // namespace inkpaw
