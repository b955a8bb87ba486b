#include <algorithm>

#include <gmock/gmock.h>

#include "drawing/create_mesh.hpp"
#include "drawing/draw_line.hpp"
#include "drawing/texture_convert.hpp"
#include "platform/base/log.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<Vector2>;

TEST(CrossingTest, ComparesBoxesAndSplitsTheFirstSegmentFromTheRest) {
    struct Case {
        const char* name;
        Points drawn;
        bool meetsFirst;
        bool meetsLater;
    };
    const Case cases[] = {
        {"three points", {{0, 0}, {2, 0}, {1, 0}}, false, false},
        {"straight", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, false, false},
        {"back into the first box, not touching", {{0, 0}, {2, 2}, {3, 0}, {1.9f, 0.1f}}, true, false},
        {"boxes that only touch", {{0, 0}, {2, 0}, {2, 1}, {1, 0}}, true, false},
        {"ending exactly on the first point", {{0, 0}, {2, 0}, {2, 2}, {0, 0}}, false, false},
        {"a loop after a tail", {{-2, 0}, {-1, 0}, {2, 0}, {2, 2}, {1, -1}}, false, true},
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
