/*
 * Checks the camera's half extents for several screen shapes, and the zoom that leaves them and
 * returns.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "core/camera_controller.hpp"
#include "core/game_controller.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

TEST(CameraFit, PhonesShowTheReferenceWidthAndATabletTheReferenceHeight) {
    // Each size is half the height seen. Phones keep the half width of 5 * 1440 / 2560 = 2.8125,
    // so 1080 by 2340 gives 2.8125 * 2340 / 1080 = 6.09375. The tablet at the end is wider than
    // the reference and keeps 5.
    const std::pair<Vector2, float> cases[] = {{{1440, 2560}, 5.0f},
                                               {{1080, 2340}, 6.09375f},
                                               {{1080, 2400}, 6.25f},
                                               {{1200, 1920}, 4.5f},
                                               {{1536, 2048}, 5.0f}};
    for (const auto& [screen, size] : cases) {
        Game game{GameOptions{.screen = {screen}, .levels = {levels::Floor()}}};
        const _CameraController& camera = game.Get<_GameController>().cameraController();
        const Vector2 halfExtents{size * screen.x / screen.y, size};
        EXPECT_LT(glm::distance(camera.sizeCamDevice(), halfExtents), 1e-4f) << screen.y;
        // A pointer at the full screen size must land on the top right corner in world units.
        game.Step({screen});
        EXPECT_LT(glm::distance(camera.posMouse(), halfExtents), 1e-4f) << "the top right corner of " << screen.y;
    }
}

TEST(CameraFit, TheZoomGoesOutToFourTimesTheSizeAndBack) {
    Game game{GameOptions{.levels = {levels::Floor()}}};
    game.Get<_GameController>().cameraController().ChangeSizeCam();
    game.Wait(1s);
    // Four times the 5 of the default screen, still held one second after the call.
    EXPECT_EQ(game.Get<Camera>().orthographicSize(), 20.0f);
    game.Wait(0.75s);
    EXPECT_EQ(game.Get<Camera>().orthographicSize(), 5.0f);
}

}  // namespace
}  // namespace inkpaw
