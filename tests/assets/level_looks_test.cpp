#include <gtest/gtest.h>

#include "platform/desktop/screenshots.hpp"
#include "platform/render/camera.hpp"
#include "platform/screen.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

constexpr Pixel kBathMarkBlue{0x2F, 0x86, 0xC0, 0xFF};

bool IsNear(Pixel pixel, Pixel colour) {
    const Vector3 difference = Vector3{pixel} - Vector3{colour};
    return glm::length(difference) < 30.0f;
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

}  // namespace
}  // namespace inkpaw
