/*
 * Runs the curtain both directly and through popups, and checks when its two actions come, that no
 * button can be reached while it covers the screen, and that it leaves even after an action
 * throws.
 */
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

using testing::DoubleNear;

TEST(Curtain, RunsItsActionsOnTime) {
    struct Case {
        void (_UiLoadScene::*run)(Action, Action);
        double first;
        double second;
    };
    for (const Case& c : {Case{&_UiLoadScene::DoLoadPanelLevel, 0.9, 2.5}, {&_UiLoadScene::DoLoadOutPanel, 0.6, 1.6}}) {
        Game game{Player()};
        ReachLevel(game);
        auto& curtain = game.Get<_UiLoadScene>();
        const Transform& panel = curtain.gameObject().FindChild("Panel")->transform();
        std::vector<double> times;
        std::vector<float> places;
        // The start time is captured here, just before the run, while the lists are held by
        // reference, so both actions write to the same ones.
        const auto note = [&, start = game.Get<Time>().now()] {
            times.push_back(game.Get<Time>().now() - start);
            places.push_back(panel.position().x);
        };
        (curtain.*c.run)(note, note);
        Settle(game);
        EXPECT_THAT(times, ElementsAre(DoubleNear(c.first, 0.04), DoubleNear(c.second, 0.04)));
        // The second action must find the panel at least 1080 beyond the first, since 540 + 1080 =
        // 1620.
        EXPECT_THAT(places, ElementsAre(540, testing::Ge(1620)));
    }
}

TEST(Curtain, NothingTakesTouchesFromAPopupsCloseUntilItsCurtainHasLeft) {
    Game game{Player()};
    ReachLevel(game);
    WinLevel(game);
    game.ClickWhenReady("replay");
    // Looks at every frame, since a gap of a single frame between popup and curtain would let a
    // touch through.
    do {
        ASSERT_THAT(game.Buttons(), IsEmpty());
        game.RunFrames(1);
    } while (!game.Popups().empty() || IsCurtainRunning(game));

    Settle(game);
    game.Get<_UiLoadScene>().DoLoadPanelLevel({}, {});
    EXPECT_THAT(game.Buttons(), IsEmpty());
    // Drawn while the curtain runs, so it must leave no shape.
    game.DrawLoop({0, 2}, 0.5f);
    Settle(game);
    EXPECT_EQ(game.Shapes(), 0);
    ExpectFreeToPlay(game);
}

TEST(Curtain, LeavesEvenWhenItsActionFails) {
    Game game{Player()};
    ReachLevel(game);
    game.toleratesErrors = true;
    game.Get<_UiLoadScene>().DoLoadPanelLevel([] { throw std::runtime_error("no level"); }, {});
    Settle(game);
    EXPECT_EQ(game.Errors(), 1);
    ExpectFreeToPlay(game);
}

TEST(Curtain, SelectingALevelDirectlySwapsTheScreensBehindThePanel) {
    Game game{Player()};
    game.Get<_UiLoadScene>().DoLSelectLevel(7);
    game.Wait(0.8s);
    // The level is already 7 while the scene still counts as the menu, which gives way only later.
    EXPECT_EQ(game.Level(), 7);
    EXPECT_EQ(game.SceneKind(), _TypeScene::MainMenu);
    Settle(game);
    ExpectFreeToPlay(game);
}

}  // namespace
}  // namespace inkpaw::screens
