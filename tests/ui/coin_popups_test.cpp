/*
 * Plays the coin shop, the not-enough-coins popup and the welcome-back gift through a whole game,
 * and checks the coins paid and the popups left behind. Videos are either watched to the end,
 * which pays 200, or cut off after a second, which pays nothing. The gift test drives a table of
 * ways to close, each in a new game.
 */
#include <gtest/gtest.h>

#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

TEST(CoinShop, OnlyAFinishedVideoPaysAndTheCountShowsAtOnce) {
    Game game{Player()};
    Tap(game, "shop");
    game.Click("video");
    WatchVideo(game, 1s);
    EXPECT_EQ(game.Coins(), 0);

    game.Click("video");
    WatchVideo(game);
    EXPECT_EQ(game.Coins(), 200);
    EXPECT_THAT(Texts(game), Contains("200"));
    Tap(game, "close");
    ExpectBareMenu(game);
}

TEST(NotEnoughCoins, AnUnpaidVideoClosesItAndItsCloseButtonIsLateEveryTime) {
    Game game{Player()};
    Tap(game, "skins");
    Tap(game, "hat-1");
    game.Click("video");
    WatchVideo(game, 1s);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Skin"));
    EXPECT_EQ(game.Coins(), 0);

    // A second opening must hold the close button back again: 3.3 seconds in, the video is still
    // the sole button.
    game.Click("hat-1");
    game.Wait(3.3s);
    EXPECT_THAT(game.Buttons(), ElementsAre("video"));
    Tap(game, "close");
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Skin"));
}

TEST(WelcomeBack, PaysOneGiftHoweverItIsClosed) {
    struct Way {
        const char* name;
        void (*close)(Game&);
        int coins;
    };
    const Way ways[] = {
        {"claim", [](Game& game) { game.ClickWhenReady("claim"); }, 40},
        {"close", [](Game& game) { game.ClickWhenReady("close"); }, 40},
        {"back", [](Game& game) { game.Back(); }, 40},
        {"video",
         [](Game& game) {
             game.Click("video");
             WatchVideo(game);
         },
         200},
        {"reward while closing",
         [](Game& game) {
             // The gift of 40 is already due when the reward arrives, so the total must end at
             // 200, not 240.
             game.Back();
             game.Back();
             PayReward(game, _TypeRewardedVideo::VideoWelcomeBack);
         },
         200},
        {"reward after closing",
         [](Game& game) {
             game.Back();
             Settle(game);
             PayReward(game, _TypeRewardedVideo::VideoWelcomeBack);
         },
         200},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Game game{Player()};
        game.Restart();
        Settle(game);
        EXPECT_THAT(game.Buttons(), ElementsAre("video"));

        way.close(game);
        // A way may leave a popup up; a single Back must then be enough to reach the bare menu.
        if (!game.Popups().empty()) game.Back();
        Settle(game);
        EXPECT_EQ(game.Coins(), way.coins);
        ExpectBareMenu(game);
    }
}

}  // namespace
}  // namespace inkpaw::screens
