/*
 * Checks how the container and the installers wire a game together: which services can be asked
 * for, what happens when a second game is made, and which settings win when one is bound already.
 * Identity is compared by address, because an equal copy would hide a wrong binding.
 */
#include <gmock/gmock.h>

#include "core/fps_label_starter.hpp"
#include "core/game_installer.hpp"
#include "core/game_settings_installer.hpp"
#include "core/scaler_game_object.hpp"
#include "drawing/create_mesh.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/fps_overlay.hpp"
#include "support/levels.hpp"
#include "support/paths.hpp"
#include "world/cat/cat_states.hpp"

namespace inkpaw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Composition, ServicesAreReachedOnlyTheWayTheyAreBound) {
    Game game{GameOptions{.levels = {levels::Floor()}}};
    // The interface and the class must lead to one shared object.
    EXPECT_EQ(&game.Get<_ICreateMeshFromArrayPointsable>(), &game.Get<_CreateMesh>());
    // Both types exist, but asking for them directly is a logic error.
    EXPECT_THROW(game.Get<_ScalerGameObject>(), std::logic_error);
    EXPECT_THROW(game.Get<_StateAppearCat::Factory>(), std::logic_error);
}

TEST(Composition, TheSceneHasOneFrameRateOverlay) {
    Game game{GameOptions{.levels = {levels::Floor()}}};
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod(game.scene());
    const auto overlays = game.scene().FindAllOfType<FpsOverlay>();
    // Stops the test here if the count is wrong, since the next line reads the first overlay.
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->gameObject().name, "FPS Label");
}

TEST(Composition, ObjectsAreMadeThroughTheInstallerOfTheGameThatLivesAndOnlyOneLives) {
    // The name shows that the template was really run on the new object.
    const Template named = [](GameObject& object) { object.name = "made"; };
    {
        Game game{GameOptions{.levels = {levels::Floor()}}};
        EXPECT_EQ(_GameInstaller::InstantiateAutoInjectHandler(named).name, "made");
        EXPECT_THAT([] { Game second{GameOptions{.levels = {levels::Floor()}}}; },
                    ThrowsMessage<std::logic_error>(HasSubstr("while another lives")));
        // The failed second game must not have unhooked the first one from the installer.
        EXPECT_EQ(_GameInstaller::InstantiateAutoInjectHandler(named).name, "made") << "the first game is untouched";
    }
    // The game went out of scope with the block above, so there is nothing left to make objects
    // in.
    EXPECT_THAT([&] { _GameInstaller::InstantiateAutoInjectHandler(named); },
                ThrowsMessage<std::logic_error>(HasSubstr("its game is gone")));
}

TEST(Composition, ALineSettingThatIsBoundAlreadyIsLeftAlone) {
    Assets assets{SourceDir() / "assets"};
    _GameSettingsInstaller installer{assets};
    _LineStateDrawing::Settings earlier;
    Container container;
    container.BindInstance<_LineStateDrawing::Settings>(earlier);
    installer.InstallBindings(container);
    // Only the setting that was already there is skipped; the other one still comes from the
    // installer.
    EXPECT_EQ(&container.Resolve<_LineStateDrawing::Settings>(), &earlier);
    EXPECT_EQ(&container.Resolve<_LineStateEndDraw::Settings>(),
              &installer.lineFacadeSettings.lineeEndDrawLineSettings);
}

}  // namespace
}  // namespace inkpaw
