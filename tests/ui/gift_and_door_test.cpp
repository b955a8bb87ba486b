/*
 * Drives the gift box and the door popup by clock and touch, checking their texts, animations and
 * effect on the play state. The gift box is built once and pushed again for each opening, so state
 * left from an earlier round would show. The door is opened by kind and removes itself from the
 * scene when it is done.
 */
#include <gtest/gtest.h>

#include "core/game_controller.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "ui/popups/popup_open_gift.hpp"
#include "ui/popups/type_popup_open_map1.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

TEST(GiftBoxPopup, GoesFromCollectToUsedAndStartsAfreshAtEachOpening) {
    Game game{Player()};
    GameObject& popup = game.Get<_PopupController>().CreatePopupAutoInjectInSceneGamePlay(_PopupOpenGift::Build);
    const auto open = [&] {
        game.Get<_PopupController>().PushPopupInList(popup.Get<_PopupOpenGift>());
        game.Get<_PopupController>().SetActivePopup();
        Settle(game);
    };
    const auto animation = [&] { return popup.FindAllInChildren<SkeletonAnimation>().at(0)->animationName(); };

    open();
    game.Click("collect");
    // The second click falls while the box is still opening and must not skip ahead: COLLECT still
    // stands at 0.5 seconds, USE by 0.8.
    game.Wait(0.5s);
    game.Click("collect");
    EXPECT_THAT(Texts(game), Contains("COLLECT"));
    EXPECT_EQ(animation(), "box open");
    game.Wait(0.3s);
    EXPECT_THAT(Texts(game), Contains("USE"));
    Tap(game, "collect");
    EXPECT_THAT(Texts(game), Contains("USED"));
    Tap(game, "close");

    open();
    game.Click("collect");
    game.Back();
    // Closing in mid-opening must not leak into the next round, which has to start again from
    // COLLECT and the closed box.
    game.RunUntil([&](Game&) { return !popup.activeSelf(); });
    open();
    EXPECT_THAT(Texts(game), Contains("COLLECT"));
    EXPECT_EQ(animation(), "box");
}

TEST(DoorPopup, KnocksUntilATapThenFinishesItsRoundAndOpens) {
    Game game{Player()};
    game.Get<_GameController>().statePlayGame = _StatePlayGame::DisableDraw;
    game.Get<_PopupController>().SetActivePopup(_TypePopup::UI_OpenSceneMap1);
    game.Wait(4.7s);
    EXPECT_THAT(Texts(game), Contains("KNOCK!"));

    game.Press({0, 0});
    game.Release();
    // Drawing comes on between 2.3 and 2.5 seconds after the release, while the door is still in
    // the scene; it is gone by 3.6.
    game.Wait(2.3s);
    EXPECT_EQ(game.PlayState(), _StatePlayGame::DisableDraw);
    game.Wait(0.2s);
    EXPECT_EQ(game.PlayState(), _StatePlayGame::EnableDraw);
    EXPECT_THAT(Texts(game), Not(Contains("TAP TO OPEN")));
    EXPECT_NE(game.scene().FindOfType<_TypePopupOpenMap1>(), nullptr);

    game.Wait(1.1s);
    EXPECT_EQ(game.scene().FindOfType<_TypePopupOpenMap1>(), nullptr);
}

}  // namespace
}  // namespace inkpaw::screens
