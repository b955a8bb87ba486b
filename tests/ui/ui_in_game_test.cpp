/*
 * Plays the HUD, the banner, the pause popup and the hint offer through taps on named buttons, and
 * reads back the play state, the ad, the popups and the curtain. A hint comes in one of two ways:
 * BuyHint sits through a whole video, while PayReward runs the reward at once with no video on
 * screen. Tests build their own games, and many end in ExpectFreeToPlay, which also catches a time
 * scale or a popup left over from a pause.
 */
#include "ui/ui_in_game.hpp"

#include "platform/render/text_renderer.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

// Returns only once the hint is showing, so a caller can go on to pause or replay over it.
void BuyHint(Game& game) {
    game.ClickWhenReady("hint");
    WatchVideo(game);
    game.RunUntil([](Game& g) { return g.PlayState() == _StatePlayGame::ShowHint; });
}

// Gives false when a second passes without a video. After a true result the video is still open
// and covers the level.
bool HintButtonShowsAVideo(Game& game) {
    game.ClickWhenReady("hint");
    return game.Reaches([](Game& g) { return g.Ad() == "video"; }, 1s);
}

TEST(Hud, EverySecondReplayComesAfterAnInterstitial) {
    Game game{Player()};
    // The interstitials are expected at level 5. Tests that go home from the default level close
    // no ad.
    ReachLevel(game, 5);
    game.DrawLoop({-2, 2}, 0.4f);
    game.Wait(0.5s);
    // Without a shape on the board first, the zero after the replay would prove nothing.
    ASSERT_EQ(game.Shapes(), 1);
    Tap(game, "replay");
    EXPECT_EQ(game.Shapes(), 0);
    ExpectFreeToPlay(game);

    Tap(game, "replay");
    EXPECT_EQ(game.Ad(), "interstitial");
    Tap(game, "ad-close");
    ExpectFreeToPlay(game);
    EXPECT_EQ(game.Get<_DataGame>().numCountReplayInAMap(), 2);
}

TEST(Hud, AWonLevelRefusesEveryButtonButCountsTheReplay) {
    Game game{Player()};
    ReachLevel(game);
    game.Get<_GameEvent>().RunActionWinGame();
    for (const char* button : {"replay", "pause", "skins", "hint"}) game.Click(button);
    // One second is enough for a wrongly accepted button to start a curtain or an ad, yet too
    // short for the win popup, for which WinLevel waits 2.5 seconds. So ExpectFreeToPlay still
    // finds no popup, only the state Win.
    game.Wait(1s);
    EXPECT_FALSE(IsCurtainRunning(game));
    EXPECT_EQ(game.Ad(), "");
    // The refused replay is counted although the level was not reloaded.
    EXPECT_EQ(game.Get<_DataGame>().numCountReplayInAMap(), 1);
    ExpectFreeToPlay(game, _StatePlayGame::Win);
}

TEST(Hud, AHintIsSoldOnceAndAgainAfterItHasBeenCleared) {
    // Three ways to clear a hint: replay on the HUD, replay in the pause popup, and leaving for
    // the menu and coming back. Each runs in a game of its own, so no sale carries over to the
    // next.
    const std::vector<std::vector<const char*>> ways{{"replay"}, {"pause", "replay"}, {"pause", "home", "play"}};
    for (const auto& way : ways) {
        Game game{Player()};
        ReachLevel(game);
        BuyHint(game);
        EXPECT_FALSE(HintButtonShowsAVideo(game));
        for (const char* button : way) Tap(game, button);
        ExpectFreeToPlay(game);
        EXPECT_TRUE(HintButtonShowsAVideo(game));
    }
}

TEST(Hud, NoHintIsSoldWhereItIsFreeOrWithoutAWholeVideo) {
    Game game{Player()};
    // Player gives every level a hint, so the missing video is not for want of one.
    ReachLevel(game, 1);
    EXPECT_FALSE(HintButtonShowsAVideo(game));

    ReachLevel(game, 2);
    game.Click("hint");
    // Closed after 1 second of the video, which must pay nothing.
    WatchVideo(game, 1s);
    game.application().isOnline = false;
    Tap(game, "hint");
    EXPECT_THAT(game.Popups(), ElementsAre("UI_NoConnection"));
    Tap(game, "close");
    // Leaves time for a late reward to show a hint, which would change the state that is checked
    // next.
    game.Wait(5s);
    ExpectFreeToPlay(game);
}

TEST(Hud, ALateHintEndsAPauseAndIsDroppedInTheMenu) {
    Game game{Player()};
    ReachLevel(game);
    Tap(game, "pause");
    // The reward arrives while the pause popup is up, so it must close the popup and set the time
    // scale back to 1 before the hint can show.
    PayReward(game, _TypeRewardedVideo::Hint);
    game.Wait(7s);
    ExpectFreeToPlay(game, _StatePlayGame::ShowHint);

    Tap(game, "pause");
    Tap(game, "home");
    // PayReward does nothing when the slot is empty, so the test passes whether the menu has
    // cleared the reward or the reward itself does nothing there.
    PayReward(game, _TypeRewardedVideo::Hint);
    EXPECT_FALSE(IsCurtainRunning(game));
}

TEST(Hud, TheCountdownLingersOnZeroAndIsThenReadyForTheNext) {
    Game game{Player()};
    auto& hud = game.Get<_UI_InGame>();
    hud.SetActiveTextCountDown(true);
    hud.UpdateTextCountDown(0);
    // The two waits bracket the moment of hiding: the label is still on at 0.9 seconds and off by
    // 1.1.
    game.Wait(0.9s);
    EXPECT_TRUE(hud.textCountDown().isLive());
    EXPECT_EQ(hud.textCountDown().text, "0");
    game.Wait(0.2s);
    EXPECT_FALSE(hud.textCountDown().isLive());
    EXPECT_EQ(hud.textCountDown().text, "3");
}

TEST(Banner, ShowsInTheMenuAndUnderPopupsButNotInPlayOrLevelSelect) {
    Game game{Player()};
    const auto isShown = [&] { return game.scene().Find("Placeholder banner") != nullptr; };
    Settle(game);
    EXPECT_TRUE(isShown());
    Tap(game, "levels");
    EXPECT_FALSE(isShown());
    game.Back();
    Settle(game);
    EXPECT_TRUE(isShown());

    // Each button is paired with whether the banner shows after it. The order matters, since a tap
    // needs the screen that the one before it left, and the last "play" puts the game in a level
    // for the win below.
    const std::pair<const char*, bool> taps[] = {{"play", false},  {"pause", true}, {"resume", false}, {"skins", true},
                                                 {"close", false}, {"pause", true}, {"home", true},    {"play", false}};
    for (const auto& [button, isShownAfter] : taps) {
        Tap(game, button);
        EXPECT_EQ(isShown(), isShownAfter) << button;
    }

    WinLevel(game);
    EXPECT_TRUE(isShown());
    Tap(game, "continue");
    EXPECT_FALSE(isShown());
}

TEST(Pause, ResumeKeepsAHintAndAWinThatCameDuringThePause) {
    Game game{Player()};
    ReachLevel(game);
    BuyHint(game);
    Tap(game, "pause");
    // Click does not wait as Tap does, so the state is read before the popup has finished closing.
    game.Click("resume");
    EXPECT_EQ(game.PlayState(), _StatePlayGame::ShowHint);
    Settle(game);

    Tap(game, "pause");
    // The win is held back by the pause: its state must survive the resume, and its popup must
    // follow within the next 2 seconds.
    game.Get<_GameEvent>().RunActionWinGame();
    Tap(game, "resume");
    EXPECT_TRUE(IsWon(game));
    game.Wait(2s);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Win"));
}

TEST(Pause, ReplayDropsAPendingWinAndIsNotRepeatedByTheNextClose) {
    Game game{Player()};
    ReachLevel(game);
    Tap(game, "pause");
    game.Get<_GameEvent>().RunActionWinGame();
    Tap(game, "replay");
    ExpectFreeToPlay(game);

    // This popup is closed with the back key, so a replay remembered from the earlier close would
    // show itself as a curtain within the second.
    Tap(game, "pause");
    game.Back();
    EXPECT_FALSE(game.Reaches(IsCurtainRunning, 1s));
    ExpectFreeToPlay(game);
}

TEST(Pause, HomeWaitsForItsInterstitial) {
    Game game{Player()};
    ReachLevel(game, 5);
    Tap(game, "pause");
    Tap(game, "home");
    EXPECT_EQ(game.Ad(), "interstitial");
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Pause"));
    Tap(game, "ad-close");
    ExpectBareMenu(game);
}

// Asks the controller directly and looks for the popup at once, so a refusal needs no wait.
bool OffersHint(Game& game) {
    game.Get<_PopupController>().CheckConditionShowPopupAskShowHint(game.Level());
    return std::ranges::count(game.Popups(), "UI_AskShowHint") > 0;
}

TEST(HintOffer, ComesOnlyToAPlayerWhoIsFreeToDrawWithoutAFreeHint) {
    Game game{Player()};
    ReachLevel(game, 0);
    EXPECT_FALSE(OffersHint(game));
    ReachLevel(game, 2);
    Tap(game, "pause");
    EXPECT_FALSE(OffersHint(game));
    game.Click("home");
    // Asks while the way home is still under way. After Settle the same question is put in the
    // menu itself.
    game.Wait(0.5s);
    EXPECT_FALSE(OffersHint(game));
    Settle(game);
    EXPECT_FALSE(OffersHint(game));
    Tap(game, "play");
    EXPECT_TRUE(OffersHint(game));
}

TEST(HintOffer, CanBeTakenAfterAnUnpaidVideo) {
    Game game{Player()};
    ReachLevel(game);
    ASSERT_TRUE(OffersHint(game));
    Settle(game);
    EXPECT_THAT(game.Buttons(), ElementsAre("video"));
    game.Click("video");
    // A video cut short must leave the offer standing, with its button ready for a second try.
    WatchVideo(game, 1s);
    game.ClickWhenReady("video");
    WatchVideo(game);
    game.Wait(5s);
    ExpectFreeToPlay(game, _StatePlayGame::ShowHint);
}

TEST(HintOffer, GivesWayToAWin) {
    Game game{Player()};
    ReachLevel(game);
    ASSERT_TRUE(OffersHint(game));
    WinLevel(game);
    // The offer's reward comes only after the win, and must neither bring the offer back nor turn
    // the state from Win to ShowHint.
    PayReward(game, _TypeRewardedVideo::AskShowHint);
    Settle(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Win"));
    EXPECT_TRUE(IsWon(game));
}

}  // namespace
}  // namespace inkpaw::screens
