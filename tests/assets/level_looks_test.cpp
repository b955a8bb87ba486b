#include <gtest/gtest.h>

#include "platform/desktop/screenshots.hpp"
#include "platform/render/camera.hpp"
#include "platform/screen.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

constexpr Pixel kBathMarkBlue{0x2F, 0x86, 0xC0, 0xFF};
constexpr Pixel kTurningShapeSun{0xFF, 0xD2, 0x4C, 0xFF};
constexpr Pixel kInk{0x3B, 0x2A, 0x3A, 0xFF};

bool IsNear(Pixel pixel, Pixel colour) {
    const Vector3 difference = Vector3{pixel} - Vector3{colour};
    return glm::length(difference) < 30.0f;
}

Vector2 ToShot(const Game& game, const Bitmap& shot, Vector2 world) {
    const float scale = static_cast<float>(shot.size.y) / game.engine().services().Resolve<Screen>().size.y;
    const Vector2 point = game.Get<Camera>().WorldToScreenPoint(world) * scale;
    return {point.x, static_cast<float>(shot.size.y) - 1.0f - point.y};
}

/// How many pixels of that colour the shot has in the column from `from` down to `to`, both in the world.
int PixelsDown(const Game& game, const Bitmap& shot, Vector2 from, Vector2 to, Pixel colour) {
    const Vector2 top = ToShot(game, shot, from);
    const Vector2 bottom = ToShot(game, shot, to);
    int count = 0;
    for (int y = static_cast<int>(top.y); y <= static_cast<int>(bottom.y); ++y) {
        count += IsNear(shot.at(static_cast<int>(top.x), y), colour) ? 1 : 0;
    }
    return count;
}

/// How many pixels of that colour the shot has within two of the row through `from` and `to`.
int PixelsAlong(const Game& game, const Bitmap& shot, Vector2 from, Vector2 to, Pixel colour) {
    const Camera& camera = game.Get<Camera>();
    const float scale = static_cast<float>(shot.size.y) / game.engine().services().Resolve<Screen>().size.y;
    const Vector2 start = camera.WorldToScreenPoint(from) * scale;
    const Vector2 end = camera.WorldToScreenPoint(to) * scale;
    int count = 0;
    for (int x = static_cast<int>(start.x); x < static_cast<int>(end.x); ++x) {
        for (int dy = -2; dy <= 2; ++dy) {
            count += IsNear(shot.at(x, shot.size.y - 1 - static_cast<int>(start.y) + dy), colour) ? 1 : 0;
        }
    }
    return count;
}

TEST(LevelLooks, TheFillToLineShowsOverAPlankThatLidsTheBath) {
    TestLevel level = levels::ShallowPool();
    // The plank rests on both rims, and the water must rise to its middle.
    level.map.infowoodMap1s = std::vector{levels::At({1.1f, -1.85f}, {1.5f, 1.0f})};
    level.map.dataWater->posPointLevelFinish = 1.15f;
    Game game{level};

    Screenshots screenshots;
    const Bitmap shot = screenshots.Take(game.engine());
    EXPECT_GT(PixelsAlong(game, shot, {0.0f, -1.85f}, {2.2f, -1.85f}, kBathMarkBlue), 100);
}

TEST(LevelLooks, AShapeThatTurnsLooksLikeAnObjectOnEveryTheme) {
    for (const _TypeThemeTexture theme :
         {_TypeThemeTexture::Home, _TypeThemeTexture::BathRoom, _TypeThemeTexture::Kitchen, _TypeThemeTexture::Park}) {
        TestLevel level = levels::Floor();
        level.map.typeThemeTexture = theme;
        // A slab on a pin, and beside it a slab of ground of the same size.
        const std::vector<Vector2> slab{{-1.0f, -0.3f}, {1.0f, -0.3f}, {1.0f, 0.3f}, {-1.0f, 0.3f}};
        level.map.dataAxises = std::vector{_DataAxis{{0.0f, 1.5f}, levels::Shape(slab)}};
        level.map.dataSplinesShapeInScene =
            std::vector{levels::Shape({{-1.0f, -1.8f}, {1.0f, -1.8f}, {1.0f, -1.2f}, {-1.0f, -1.2f}})};
        Game game{level};
        game.Wait(2s);

        Screenshots screenshots;
        const Bitmap shot = screenshots.Take(game.engine());
        const Vector2 turning{0.6f, 1.5f};
        const Vector2 ground{0.6f, -1.5f};
        const Vector2 aboveEach{0.0f, 0.4f};
        SCOPED_TRACE(static_cast<int>(theme));
        // A colour of its own all through, which the ground never shows,
        const int depth = PixelsDown(game, shot, turning + aboveEach, turning - aboveEach, kTurningShapeSun);
        EXPECT_GT(depth, 20);
        EXPECT_EQ(PixelsDown(game, shot, ground + aboveEach, ground - aboveEach, kTurningShapeSun), 0);
        // inside an outline of ink, on its top as well as on its bottom.
        EXPECT_GT(PixelsDown(game, shot, turning + aboveEach, turning + Vector2{0.0f, 0.2f}, kInk), 2);
        EXPECT_GT(PixelsDown(game, shot, turning - Vector2{0.0f, 0.2f}, turning - aboveEach, kInk), 2);
    }
}

}  // namespace
}  // namespace inkpaw
