/*
 * Wins levels and checks what the win popup pays, offers and leads to, including when the save
 * fails. The pay comes with the first saved win of a level, and the video bonus once per level.
 * Save failures are caused on purpose and then lifted, to show that an unpaid win or bonus can
 * still be earned. Several tests restart the game to read the result back from disk.
 */
#include "data/data_previos_build_game.hpp"
#include "support/disk.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

TEST(WinPopup, PaysOnlyTheFirstWinAndLeadsOn) {
    Game game{Player()};
    const int pay = game.Get<_DataPreviosBuildGame>().numCoinWin();
    ReachLevel(game);
    WinLevel(game);
    EXPECT_EQ(game.Coins(), pay);
    EXPECT_EQ(game.MaxLevel(), 3);
    EXPECT_THAT(Texts(game), Contains("50"));

    Tap(game, "replay");
    EXPECT_EQ(game.Level(), 2);
    ExpectFreeToPlay(game);
    // The level is already won, so the second win shows 0 and leaves the coins alone.
    WinLevel(game);
    EXPECT_EQ(game.Coins(), pay);
    EXPECT_THAT(Texts(game), Contains("0"));

    Tap(game, "continue");
    EXPECT_EQ(game.Level(), 3);
    EXPECT_THAT(game.Buttons(), Contains("pause"));
}

TEST(WinPopup, StillLeadsOnWhenTheWinCannotBeSaved) {
    Game game{Player()};
    ReachLevel(game);
    game.toleratesErrors = true;
    // A directory with this name stands where a file would have to be written, so the save fails.
    std::filesystem::create_directory(game.dataDir() / "save.dat.tmp");
    WinLevel(game);
    EXPECT_EQ(game.Errors(), 1);
    EXPECT_EQ(game.MaxLevel(), 2);
    // The highest level has stayed at 2, yet the popup must still lead on to the next level.
    Tap(game, "continue");
    ExpectFreeToPlay(game);
}

TEST(WinPopup, AWinThatCannotBeSavedPaysNothingAndIsPaidWhenItIs) {
    Game game{Player()};
    const int pay = game.Get<_DataPreviosBuildGame>().numCoinWin();
    ReachLevel(game);
    game.toleratesErrors = true;
    {
        // The braces limit the full disk to this one win, so that the replay below can be saved.
        const FullDisk full;
        WinLevel(game);
    }
    EXPECT_EQ(game.Errors(), 1);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.MaxLevel(), 2);
    EXPECT_THAT(Texts(game), Not(Contains("50")));

    Tap(game, "replay");
    // No win was recorded the first time, so this one counts as the first and is paid.
    WinLevel(game);
    EXPECT_EQ(game.Coins(), pay);
    EXPECT_EQ(game.MaxLevel(), 3);
    game.Restart();
    EXPECT_EQ(game.Coins(), pay);
    EXPECT_EQ(game.MaxLevel(), 3);
}

TEST(WinPopup, ABonusThatCannotBeSavedIsStillOffered) {
    Game game{Player()};
    ReachLevel(game);
    WinLevel(game);
    const int coins = game.Coins();
    {
        const FullDisk full;
        // The failed save is thrown to the caller of the reward. The coins must be unchanged and
        // the video still on offer, so the next reward can pay.
        EXPECT_THROW(PayReward(game, _TypeRewardedVideo::PopupWin), std::system_error);
    }
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_THAT(game.Buttons(), Contains("video"));

    PayReward(game, _TypeRewardedVideo::PopupWin);
    EXPECT_EQ(game.Coins(), coins + game.Get<_DataPreviosBuildGame>().numCoinWatchVideoWin());
    EXPECT_THAT(game.Buttons(), Not(Contains("video")));
}

TEST(WinPopup, IgnoresTheBackKeyAndOffersContinueLateAtEveryShowing) {
    Game game{Player()};
    ReachLevel(game);
    // Two rounds show that the delay of the continue button starts again at each showing.
    for (int showing = 0; showing < 2; ++showing) {
        WinLevel(game);
        game.Back();
        game.Wait(2.5s);
        EXPECT_THAT(game.Buttons(), UnorderedElementsAre("video", "replay", "levels", "shop"));
        Tap(game, "replay");
    }
}

TEST(WinPopup, PaysTheBonusOncePerLevel) {
    Game game{Player()};
    ReachLevel(game);
    WinLevel(game);
    const int paid = game.Coins() + game.Get<_DataPreviosBuildGame>().numCoinWatchVideoWin();
    game.Click("video");
    WatchVideo(game);
    // A second reward for the same win must add nothing to the amount worked out above.
    PayReward(game, _TypeRewardedVideo::PopupWin);
    EXPECT_EQ(game.Coins(), paid);
    EXPECT_THAT(Texts(game), testing::IsSupersetOf({std::string{"200"}, std::to_string(paid)}));
    EXPECT_THAT(game.Buttons(), Not(Contains("video")));

    game.Restart();
    game.OpenLevel(2);
    WinLevel(game);
    // The video is missing even after the restart, so the claimed bonus was saved with the level.
    EXPECT_THAT(game.Buttons(), UnorderedElementsAre("replay", "levels", "shop"));
}

TEST(WinPopup, ALevelChoiceLeavesTheBonusWithTheLevelThatWasWon) {
    Game game{Player()};
    ReachLevel(game);
    WinLevel(game);
    game.Click("video");
    WatchVideo(game);
    Tap(game, "levels");
    game.OpenLevel(1);
    EXPECT_EQ(game.Level(), 1);
    // Entry 2 belongs to the level that was won; moving to level 1 must not shift the mark.
    EXPECT_THAT(game.Get<_DataGame>().dataWatchVideoEachLevel(), ElementsAre(false, false, true));
}

TEST(WinPopup, ShowsCoinsEarnedInTheShopAndStillContinues) {
    Game game{Player()};
    ReachLevel(game);
    WinLevel(game);
    Tap(game, "shop");
    // The coins change while the shop covers the win popup, which must show the new amount once it
    // is uncovered and still bring its continue button.
    game.Get<_DataGame>().SetNumCoin(1234);
    Tap(game, "close");
    EXPECT_THAT(Texts(game), Contains("1234"));
    Tap(game, "continue");
    EXPECT_EQ(game.Level(), 3);
}

}  // namespace
}  // namespace inkpaw::screens
