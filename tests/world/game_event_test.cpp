/*
 * Wins bulldog levels and checks what follows: the meow, the popup and the move to the next level.
 * Time is measured in frames from the first one on which IsWon holds.
 */
#include "data/data_game.hpp"
#include "world/looking.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;

TEST(WinSequence, MeowsAtOnceAndOpensThePopupTwoSecondsLater) {
    Game game{levels::BullDogInTheOpen()};
    levels::WinBullDogInTheOpen(game);
    game.RunUntil(IsWon);
    const auto won = game.Frame();
    EXPECT_EQ(Wins(game), 1);
    game.RunUntil(ShowsWinPopup);
    // 120 frames are two seconds at 60 a second.
    EXPECT_EQ(game.Frame() - won, 120);
}

TEST(WinSequence, ClosesTheNoticeBeneathWhichTheLevelWasWon) {
    Game game{levels::BullDogInTheOpen()};
    levels::WinBullDogInTheOpen(game);
    // The winning move is already made, so the win comes while this notice is open.
    game.Click("hint");
    ASSERT_THAT(game.Popups(), ElementsAre("UI_NoConnection"));
    game.RunUntil(IsWon);
    game.ClickWhenReady("continue");
    game.Wait(4s);
    EXPECT_EQ(game.Level(), 3);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
}

TEST(WinSequence, OnlyTheSixthWinAsksForARatingAndOnlyOfAPlayerWhoHasGivenNoHighOne) {
    for (const bool hasRated : {false, true}) {
        Game game{levels::BullDogInTheOpen()};
        game.Get<_DataGame>().SetIsHighRatePopupGame(hasRated);
        for (int win = 1; win <= 7; ++win) {
            levels::WinBullDogInTheOpen(game);
            // Waits for any popup, as ShowsWinPopup would never hold on a win that asks for a
            // rating.
            game.RunUntil([](Game& g) { return !g.Popups().empty(); });
            EXPECT_THAT(game.Popups(), ElementsAre(win == 6 && !hasRated ? "UI_Rate" : "UI_Win")) << win;
            game.OpenLevel(2);
        }
    }
}

}  // namespace
}  // namespace inkpaw
