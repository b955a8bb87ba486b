/*
 * Checks the rules of the popup stack: which popup takes input, what closing removes, and how the
 * canvas scales to the screen. The first tests each stage one situation, such as a popup opened
 * over a closing one. The last plays seeded random sessions, then walks back to a playable level
 * and checks that play still responds. ActAtRandom supplies the disorder and ReturnToPlay the way
 * out.
 */
#include "core/attempt.hpp"
#include "platform/base/random.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

TEST(PopupStack, OnlyTheTopPopupTakesTouchesAndTheBackKey) {
    Game game{Player()};
    ReachLevel(game);
    Tap(game, "pause");
    Tap(game, "levels");
    EXPECT_THAT(game.Buttons(), Not(Contains("resume")));
    EXPECT_EQ(game.scene().Find("UI_SelectLevel")->Get<Canvas>().sortingOrder, 2);

    game.Back();
    Settle(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Pause"));
    EXPECT_THAT(game.Buttons(), UnorderedElementsAre("resume", "home", "levels", "replay", "sound"));
    // typePopup keeps naming the popup opened last, even after it has closed and another is on
    // top. The time scale stays at zero because the pause popup is still open.
    EXPECT_EQ(game.Get<_PopupController>().typePopup(), _TypePopup::UI_SelectLevel);
    EXPECT_EQ(game.Get<Time>().timeScale, 0.0f);

    game.Back();
    Settle(game);
    ExpectFreeToPlay(game);
}

TEST(PopupStack, AClosingPopupTakesNoTouchesAndNoSecondClose) {
    Game game{Player()};
    Tap(game, "settings");
    Tap(game, "rate");
    // If a closing popup let Back through, one of these ten presses would reach the settings
    // beneath and close them too.
    for (int frame = 0; frame < 10; ++frame) {
        game.Back();
        EXPECT_THAT(game.Buttons(), IsEmpty());
    }
    Settle(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Settings"));
}

TEST(PopupStack, ThePopupThatClosedLeavesEvenFromBeneathAnother) {
    Game game{Player()};
    Tap(game, "settings");
    game.Click("close");
    // The new popup lands on top while the settings are still closing, so the close must remove
    // its own popup and not whichever is on top.
    game.Get<_PopupController>().SetActivePopup(_TypePopup::UI_NoConnection);
    Settle(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_NoConnection"));
    Tap(game, "close");
    ExpectBareMenu(game);
}

TEST(PopupStack, APopupIsMadeOnceAndStackedOnce) {
    Game game{Player()};
    Tap(game, "settings");
    const std::size_t objects = game.scene().objectCount();
    Tap(game, "close");
    Tap(game, "settings");
    // Activating a popup that is already open must neither stack it twice nor build new objects.
    game.Get<_PopupController>().SetActivePopup(_TypePopup::UI_Settings);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Settings"));
    EXPECT_EQ(game.scene().objectCount(), objects);
}

TEST(PopupStack, RefusesWhatIsNoKind) {
    Game game{Player()};
    for (const auto kind : {_TypePopup::Null, _TypePopup{13}}) {
        EXPECT_THAT([&] { game.Get<_PopupController>().SetActivePopup(kind); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Error SetActive Popup")));
    }
}

TEST(ScalerCanvas, MatchesTheSideThatKeepsTheWholeLayoutInView) {
    // Width over height decides: 1080/1920 is 0.5625 and gives 0.5, the narrower 1080/2340 gives
    // 0, and the wider 1536/2048 gives 1. The camera half of the check follows the same ratio, so
    // 0.5625 makes it 2.8125 by 5.
    const std::pair<Vector2, float> cases[] = {{{1080, 1920}, 0.5f}, {{1080, 2340}, 0.0f}, {{1536, 2048}, 1.0f}};
    for (const auto& [size, match] : cases) {
        GameOptions options = Player();
        options.screen.size = size;
        Game game{options};
        EXPECT_EQ(game.Get<_PopupController>().ratioCanvasScaler(), match);
        EXPECT_EQ(game.Get<_PopupController>().sizeCamDevice(), Vector2(5.0f * (size.x / size.y), 5.0f));
        ExpectBareMenu(game);
    }
}

void ActAtRandom(Game& game, Random& random) {
    const std::vector<std::string> buttons = game.Buttons();
    // The upper bound is exclusive, so Back has 3 chances in 20, the four special actions one
    // each, and a button press the other 13.
    const int choice = random.Range(0, 20);
    if (choice < 3) {
        game.Back();
    } else if (choice == 3) {
        // A win is reported just where play could produce one: in a running attempt, not yet won,
        // with no curtain moving.
        if (game.Get<_Attempt>().isRunning() && !IsWon(game) && !IsCurtainRunning(game)) {
            game.Get<_GameEvent>().RunActionWinGame();
        }
    } else if (choice == 4) {
        game.Get<_PopupController>().CheckConditionShowPopupAskShowHint(game.Level());
    } else if (choice == 5) {
        PayReward(game, random.Range(0, 2) == 0 ? _TypeRewardedVideo::Hint : _TypeRewardedVideo::AskShowHint);
    } else if (choice == 6) {
        game.application().isOnline = random.Range(0, 3) > 0;
    } else if (!buttons.empty()) {
        const std::string& button =
            buttons[static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())))];
        game.Click(button);
    }
    game.RunFrames(random.Range(0, 4) == 0 ? random.Range(0, 200) : random.Range(0, 12));
}

/// Leaves whatever is open by the plainest way, until a level is ready to be drawn in.
void ReturnToPlay(Game& game) {
    for (int step = 0; step < 12; ++step) {
        // Six seconds give buttons that appear late time to show before a way out is chosen.
        game.Wait(6s);
        const std::vector<std::string> buttons = game.Buttons();
        const auto way = std::ranges::find_first_of(buttons, std::array{"ad-close", "continue", "play"});
        if (way != buttons.end()) {
            game.Click(*way);
        } else if (!game.Popups().empty()) {
            game.Back();
        } else if (!IsCurtainRunning(game) && !IsWon(game)) {
            return;
        }
    }
}

TEST(PopupStack, NoOrderOfTapsWinsAndLateRewardsStrandsThePlayer) {
    // Stops at the first seed that fails, and the trace names it, so the same session can be
    // replayed.
    for (std::uint64_t seed = 1; seed <= 25 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Game game{Player()};
        ReachLevel(game, 5);
        Random random{seed};
        for (int i = 0; i < 150; ++i) ActAtRandom(game, random);
        ReturnToPlay(game);
        // A random session may rightly end with a hint on show, so that state is accepted as
        // playable too.
        const bool isHinting = game.PlayState() == _StatePlayGame::ShowHint;
        ExpectFreeToPlay(game, isHinting ? _StatePlayGame::ShowHint : _StatePlayGame::EnableDraw);
        EXPECT_TRUE(game.Get<_Attempt>().isRunning());
        game.Click("pause");
        EXPECT_THAT(game.Popups(), ElementsAre("UI_Pause"));
    }
}

}  // namespace
}  // namespace inkpaw::screens
