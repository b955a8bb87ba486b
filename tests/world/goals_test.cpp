/*
 * Runs the same checks on six ways to win a level. A Goal pairs a function that builds a level
 * with one that makes its winning move, and the suite at the end feeds each pair to the tests. One
 * test wins twice with a replay between; the others leave at half-second steps through the winning
 * sequence and look for late wins, popups or coins.
 */
#include "core/attempt.hpp"
#include "data/data_previos_build_game.hpp"
#include "world/looking.hpp"

namespace inkpaw {
namespace {

using testing::IsEmpty;

struct Goal {
    const char* name;
    // Called anew for each Game, so no run sees a level changed by another.
    TestLevel (*level)();
    // Only makes the move; the win follows some time later, and callers have to run the game until
    // then.
    void (*win)(Game&);
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Goal. Its output
// also names the tests, which is why names hold only letters and must be unique.
void PrintTo(const Goal& goal, std::ostream* out) {
    *out << goal.name;
}

class EveryGoal : public testing::TestWithParam<Goal> {
protected:
    /// Leaves in the given way at each half second from the winning move to the win popup.
    static void ExpectNothingLeftBehind(const std::function<void(Game&)>& leave) {
        // Each delay gets a fresh game: 0 s, 0.5 s, 1 s and so on, until the popup is up before
        // the player can leave.
        for (Duration delay = 0s; delay < 20s; delay += 0.5s) {
            SCOPED_TRACE(testing::Message() << delay.count() << " s after the move");
            Game game{GetParam().level()};
            const int coins = game.Coins();
            GetParam().win(game);
            game.Wait(delay);
            // The one way to pass: the whole stretch before the popup has been tried.
            if (!game.Popups().empty()) return;

            leave(game);
            // Once the level is won its buttons no longer answer.
            if (game.Get<_Attempt>().isRunning() && IsWon(game)) continue;
            // Counted after leaving, so any win reported during the next 12 s shows up as a
            // difference.
            const int wins = Wins(game);
            game.Wait(12s);
            EXPECT_EQ(Wins(game), wins);
            EXPECT_THAT(game.Popups(), IsEmpty());
            // A win reported before the player left is kept.
            const bool isKept = wins > 0;
            // With no win before leaving, coins and the highest level stay as they were; with one,
            // a single reward is added and level 3 opens.
            EXPECT_EQ(game.Coins(), coins + (isKept ? game.Get<_DataPreviosBuildGame>().numCoinWin() : 0));
            EXPECT_EQ(game.MaxLevel(), isKept ? 3 : 2);
            EXPECT_FALSE(game.SceneKind() == _TypeScene::GamePlay && IsWon(game));
        }
        FAIL() << "the move never won";
    }
};

TEST_P(EveryGoal, IsWonByItsMoveButNotByWaitingAndAgainAfterAReplay) {
    Game game{GetParam().level()};
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // On the second attempt this also shows that the replay cleared the first win.
        EXPECT_FALSE(game.Reaches(IsWon, 10s));
        GetParam().win(game);
        ASSERT_TRUE(game.Reaches(ShowsWinPopup));
        // Gives a win reported twice the time to show up in the count.
        game.Wait(5s);
        EXPECT_EQ(Wins(game), attempt);
        Replay(game);
    }
    // Two wins of the same level open just one more.
    EXPECT_EQ(game.MaxLevel(), 3);
}

TEST_P(EveryGoal, ReplayAtAnyStageLeavesNothingBehind) {
    ExpectNothingLeftBehind([](Game& game) { game.Click("replay"); });
}

TEST_P(EveryGoal, HomeAtAnyStageLeavesNothingBehind) {
    ExpectNothingLeftBehind([](Game& game) {
        game.Click("pause");
        // Once the level is won, pause may open nothing, and then there is no home button to
        // press.
        if (!game.Popups().empty()) game.ClickWhenReady("home");
    });
}

TEST_P(EveryGoal, ALevelChoiceAtAnyStageLeavesNothingBehind) {
    ExpectNothingLeftBehind([](Game& game) { game.OpenLevel(5); });
}

INSTANTIATE_TEST_SUITE_P(Goals, EveryGoal,
                         testing::Values(Goal{"GiftBox", levels::GiftBox, levels::WinGiftBox},
                                         Goal{"Washing", levels::ShallowPool, levels::WinShallowPool},
                                         Goal{"Duck", levels::DuckPond, levels::WinDuckPond},
                                         Goal{"Donut", levels::DonutRamp, levels::WinDonutRamp},
                                         Goal{"BullDogHit", levels::BullDogInTheOpen, levels::WinBullDogInTheOpen},
                                         Goal{"BullDogPushed", levels::BullDogOnASeesaw, levels::WinBullDogOnASeesaw}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace inkpaw
