#include <algorithm>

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
    };
    for (const Case& pair : cases) {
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
        const Vector2 step{static_cast<float>(random.Range(-9, 10)), static_cast<float>(random.Range(-9, 10))};
        const auto along = [&](int steps) { return from + step * (kWorldPerPixel * static_cast<float>(steps)); };
        const _DrawLine::MyLine line{from, along(6)};
        const _DrawLine::MyLine end{along(random.Range(1, 6)), along(random.Range(-3, 9)) + Vector2{0, 1}};
        const bool meets = _DrawLine{}.IsLinesIntersect(line, end);
        touching += meets;
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect(end, line), meets);
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect({line.endPoint, line.startPoint}, end), meets);
        EXPECT_EQ(_DrawLine{}.IsLinesIntersect(line, {end.endPoint, end.startPoint}), meets);
    }
    EXPECT_GT(touching, 0);
}

TEST(CrossingTest, TheFirstSegmentIsProbedAloneAndTheRestEachAgainstLaterOnes) {
    struct Case {
        const char* name;
        Points drawn;
        bool meetsFirst;
        bool meetsLater;
    };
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
        std::ranges::reverse(stroke.drawn);
        EXPECT_EQ(_DrawLine{}.IsCollideLineWithItSelf(stroke.drawn), stroke.meetsFirst) << stroke.name;
        EXPECT_EQ(_DrawLine{}.IsCollideLineWithAllPoint(stroke.drawn), stroke.meetsLater) << stroke.name;
    }
}

std::vector<std::uint32_t> TrianglesOf(const Points& points) {
    return _CreateMesh{}.CreateMeshFromListPoint(points)->triangles;
}

TEST(FillMesh, TrianglesRunClockwiseWhicheverWayTheOutlineRan) {
    EXPECT_THAT(TrianglesOf({{0, 0}, {1, 0}, {0, 1}}), ElementsAre(1, 0, 2));
    EXPECT_THAT(TrianglesOf({{0, 0}, {0, 1}, {1, 0}}), ElementsAre(1, 2, 0));
}

TEST(FillMesh, CoversAConcaveOutlineExactlyAndTilesByPlace) {
    const Points cup{{-1, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {0, 0}, {0, 2}, {-1, 2}};
    const auto mesh = _CreateMesh{}.CreateMeshFromArrayPoints(cup);
    float area = 0.0f;
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        const Vector2 corner = cup[mesh->triangles[i]];
        area += std::abs(Cross(cup[mesh->triangles[i + 1]] - corner, cup[mesh->triangles[i + 2]] - corner)) / 2.0f;
    }
    EXPECT_FLOAT_EQ(area, 7.0f);
    EXPECT_EQ(mesh->uv, cup);
}

TEST(FillMesh, GivesUpOnWhatIsNoSimplePolygon) {
    EXPECT_THAT(TrianglesOf({{0, 0}, {1, 1}, {2, 2}}), IsEmpty());
    EXPECT_THAT(TrianglesOf({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), testing::SizeIs(3));

    std::string logged;
    const LogCapture capture{[&](LogLevel, std::string_view line) { logged = line; }};
    EXPECT_THAT(TrianglesOf({}), IsEmpty());
    EXPECT_EQ(logged, "<color=red>input vector3 array invalue, please check again?</color>");
}

TEST(TextureConvert, CutsOutTheSpritesRegion) {
    Texture sheet{3, 3, std::vector(9, kWhite)};
    sheet.pixels[7] = kRed;
    const Rect size{{0, 0}, {2, 2}};
    EXPECT_THAT(_TextureConvert::ConvertSpriteToTexture({sheet, size, {{1.5f, 1}, {3.5f, 3}}}).pixels,
                ElementsAre(kWhite, kWhite, kRed, kWhite));
    EXPECT_THROW(_TextureConvert::ConvertSpriteToTexture({sheet, size, {{2, 2}, {4, 4}}}), std::out_of_range);
}

}  // namespace
}  // namespace inkpaw
