/*
 * Plays whole levels from winning to the next one and checks where the player ends up, with how
 * many coins and with which music. Most tests repeat one easily won pool for every index, so that
 * differences come from the index and the progress, not from the level.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/game_controller.hpp"
#include "data/data_game.hpp"
#include "platform/widgets/graphic.hpp"
#include "support/levels.hpp"
#include "ui/ui_in_game.hpp"

namespace inkpaw {
namespace {

// Music is told from the other sounds by being looped.
int MusicClipsStarted(const Game& game) {
    return static_cast<int>(std::ranges::count_if(game.audio().played, &RecordingAudioDevice::Sound::loop));
}

void WinAndContinue(Game& game) {
    levels::WinShallowPool(game);
    game.RunUntil(IsWon);
    game.ClickWhenReady("continue");
    game.Wait(5s);
}

TEST(LevelFlow, ContinueOpensTheNextLevelWithANewTuneAfterEveryThird) {
    Game game{levels::ShallowPool(), 5};
    // Starting at index 5, the first win leads to 6 with one clip, the next to 7 with a second,
    // and the third to 8 with no new one. The label counts from one, so index 6 reads 7.
    for (const auto& [next, clips] : {std::pair{6, 1}, {7, 2}, {8, 2}}) {
        WinAndContinue(game);
        EXPECT_EQ(game.Level(), next);
        EXPECT_EQ(game.Get<_UI_InGame>().textLevel().text, std::to_string(next + 1));
        EXPECT_EQ(game.PlayState(), _StatePlayGame::EnableDraw);
        EXPECT_EQ(game.Shapes(), 0);
        EXPECT_EQ(MusicClipsStarted(game), clips);
    }
}

TEST(LevelFlow, ContinueFromALevelAboveTheHighestReachedGoesBackToThatOne) {
    Game game{levels::ShallowPool(), 5};
    // Level 20 lies above the highest level reached, 5, so winning it neither moves the progress
    // on nor pays.
    game.OpenLevel(20);
    WinAndContinue(game);
    EXPECT_EQ(game.Level(), 5);
    EXPECT_EQ(game.Coins(), 0);
}

TEST(LevelFlow, TheLastLevelOpensAgainOnceWonAndPaysOnlyOnce) {
    Game game{levels::ShallowPool(), 44};
    WinAndContinue(game);
    WinAndContinue(game);
    EXPECT_EQ(game.Level(), 44);
    // Two wins, but only the first pays its 50 coins.
    EXPECT_EQ(game.Coins(), 50);

    game.Restart();
    // The popup after the restart has to be answered before the play button is used.
    game.ClickWhenReady("claim");
    game.ClickWhenReady("play");
    game.Wait(4s);
    EXPECT_EQ(game.Level(), 44);
    levels::WinShallowPool(game);
    game.RunUntil(IsWon);
}

TEST(LevelFlow, OnlyTheTeachingLevelsOpenWithTheirHint) {
    TestLevel level = levels::Floor();
    // The same hint is given to every index, so only the index decides whether its line appears.
    level.hint = {.dataListLineHints = {{{{0, 0}, {1, 0}, {1, 1}}}}};
    Game game{level};
    std::vector<int> hinted;
    for (int index = 0; index < 8; ++index) {
        game.OpenLevel(index);
        if (game.scene().Find("Hint Line")) hinted.push_back(index);
    }
    EXPECT_THAT(hinted, testing::ElementsAre(0, 1, 3, 4));
}

TEST(LevelFlow, AChangeOfSkinWaitsUntilTheCatIsOutOfItsGiftBox) {
    Game game{GameOptions{.isOnline = false, .levels = {levels::GiftBox(), levels::ShallowPool()}}};
    game.OpenLevel(0);
    game.Get<_GameController>().changeSkinCatHandler();
    // The request is only remembered while the cat is in its box, and the flag is cleared by the
    // time the next level is open.
    EXPECT_TRUE(game.Get<_GameController>().isChangeSkineCat);
    game.OpenLevel(1);
    EXPECT_FALSE(game.Get<_GameController>().isChangeSkineCat);
}

}  // namespace
}  // namespace inkpaw
