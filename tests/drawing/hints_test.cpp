/*
 * Plays drawing hints from start to end in a running Game: a hand traces an outline, the next
 * gesture turns into the hinted shape, and free drawing returns when no hint is left. WithHints
 * puts outlines into a bare level. A hint then either comes by itself on the free hint level or is
 * set off by StartHints. Most tests wait for the ShowHint state before they tap, because an
 * earlier gesture is treated differently. The last test leaves the hints aside and drives the
 * dotted path directly.
 */
#include <gmock/gmock.h>

#include "drawing/hints/create_line_hint.hpp"
#include "drawing/hints/line_hint_controller.hpp"
#include "drawing/line_view.hpp"
#include "drawing/playground.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace inkpaw {
namespace {

using testing::IsEmpty;
using Corners = std::vector<Vector2>;
using enum _StatePlayGame;

// On this level the tests never call StartHints; the hint turns up by itself.
constexpr int kFreeHintLevel = 3;
// The first level on which a Circle hint is played as a ball; one level below, the same data gives
// a line hint.
constexpr int kBallHintLevel = 27;
// Kept away from the origin and from the centre of kSquare, so a ball hint's place cannot be
// mistaken for a line hint's.
constexpr Vector2 kSpot{1, 2};
// Its centre is (0, 1) and half its side is 0.5. The expected heights rest on that: 1.0 while the
// shape hangs, about kFloorY + 0.53 once it has landed.
const Corners kSquare{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {-0.5f, 1.5f}};

// Gives each outline a spot, so two outlines get two copies of kSpot. The kinds are passed on as
// they are: left out, that list is empty and shorter than the outlines, and the hints must still
// play as lines.
TestLevel WithHints(const std::vector<Corners>& outlines, const std::vector<_TypeLineHint>& kinds = {}) {
    TestLevel level = Playground();
    level.hint = {outlines, Corners(outlines.size(), kSpot), kinds};
    return level;
}

/// What a bought hint does behind its curtain.
void StartHints(Game& game) {
    game.Get<_GameController>().statePlayGame = DisableDraw;
    game.Get<_GameController>().ReplayGame();
    game.Get<_CreateLineHint>().CreateALineHint();
}

bool AwaitsHint(Game& game) {
    return game.PlayState() == ShowHint;
}

// The finger goes down at (-1, 3), outside kSquare and off kSpot, so a shape found at the hint's
// place cannot owe it to the finger. The two frames let the release take effect before the caller
// looks.
void Tap(Game& game) {
    game.Press({-1, 3});
    game.Release();
    game.RunFrames(2);
}

// Find gives null for a hand that is not shown, so call this only while the hand is on screen.
Vector2 HandPlace(const Game& game) {
    return game.scene().Find("Hint Hand")->transform().position();
}

TEST(LineHint, TheHandTracesThreeTimesInElevenSecondsWhateverTheNumberOfPoints) {
    for (const int count : {4, 50, 400}) {
        Corners ring;
        for (int i = 0; i < count; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(count));
            ring.emplace_back(std::cos(angle), std::sin(angle));
        }
        // The checks fall at 2, 3.9, 4.1, 10.9 and 11.1 seconds. At 2 the hand is halfway round,
        // at (-1, 0), which is a point of each ring because the counts are even. The hint becomes
        // ready near 4 and the hand leaves near 11.
        Game game{WithHints({ring})};
        StartHints(game);
        game.Wait(2s);
        EXPECT_NEAR(HandPlace(game).x, -1.0f, 0.05f) << count;
        game.Wait(1.9s);
        EXPECT_EQ(game.PlayState(), DisableDraw);
        game.Wait(0.2s);
        EXPECT_EQ(game.PlayState(), ShowHint);
        game.Wait(6.8s);
        EXPECT_TRUE(IsShown(game, "Hint Hand"));
        game.Wait(0.2s);
        EXPECT_FALSE(IsShown(game, "Hint Hand"));
        EXPECT_TRUE(IsShown(game, "Hint Line"));
    }
}

TEST(LineHint, AnyGestureBecomesTheHintsShapeUntilTheHintsAreUsedUp) {
    Game game{WithHints({kSquare, kSquare}), kFreeHintLevel};
    game.RunUntil(AwaitsHint);
    game.Press({-1, 3});
    // The first hint is taken with a stroke, the second with a long hold.
    game.Trace(Corners{{1, 3}});
    EXPECT_FALSE(IsShown(game, "Hint Hand"));
    game.Release();
    EXPECT_EQ(game.PlayState(), DisableDraw);
    EXPECT_FALSE(IsShown(game, "Line Element"));
    game.Wait(0.6s);
    // After 0.6 seconds the shape still hangs where the hint put it; 1.5 seconds later it lies on
    // the floor.
    EXPECT_NEAR(NewestLine(game).centre().y, 1.0f, 0.01f);
    game.Wait(1.5s);
    EXPECT_NEAR(NewestLine(game).centre().y, kFloorY + 0.53f, 0.05f);

    ASSERT_EQ(game.PlayState(), ShowHint);
    game.Press({-1, 3});
    // In ordinary play a hold of 0.6 seconds already forms a ball, so this one would show if the
    // hint did not take over.
    game.Wait(1s);
    game.Release();
    EXPECT_THAT(OutlineOf(NewestLine(game)).positions(), testing::ElementsAreArray(kSquare));
    game.Wait(2.1s);
    EXPECT_EQ(game.PlayState(), EnableDraw);
    EXPECT_EQ(game.Shapes(), 2);
    EXPECT_FALSE(IsShown(game, "Hint Line"));
}

TEST(LineHint, ABallHeldFromBeforeTheHintWasReadyBecomesTheHintsShape) {
    Game game{WithHints({kSquare}), kFreeHintLevel};
    game.Press({-1, 3});
    game.RunUntil(AwaitsHint);
    // Makes sure the ball really is in hand when the hint becomes ready; otherwise the test would
    // only repeat the plain gesture.
    ASSERT_EQ(game.Get<_GameController>().stateDrawLine, _StateDrawLine::DrawSpecial);
    game.Release();
    game.Wait(3s);
    EXPECT_NEAR(glm::distance(NewestLine(game).centre(), {0, kFloorY + 0.53f}), 0.0f, 0.05f);
}

TEST(LineHint, AnEarlyStrokeOnATeachingLevelIsOrdinaryAndDismissesTheHint) {
    Game game{WithHints({kSquare}), kFreeHintLevel};
    game.DrawStroke({{1, 3}, {1.5f, 3}, {1.5f, 3.5f}});
    EXPECT_FALSE(IsShown(game, "Hint Line"));
    // Twelve seconds outlast the eleven of the hand's whole show, so a hint that was merely
    // delayed would be caught.
    EXPECT_FALSE(game.Reaches(AwaitsHint, 12s));
}

// One point has no length and two enclose no area, yet both must reach ShowHint and give way to
// what follows.
TEST(LineHint, OfOneOrTwoPointsIsStillPlayedOut) {
    Game game{WithHints({{{0, 1}}, {{0, 1}, {1, 1}}}), kFreeHintLevel};
    for (int hint = 0; hint < 2; ++hint) {
        game.RunUntil(AwaitsHint);
        Tap(game);
    }
    game.Wait(8s);
    EXPECT_EQ(game.PlayState(), EnableDraw);
}

TEST(LineHint, HooksOntoAHingeAndFallsFasterOnSomeLevels) {
    TestLevel level = WithHints({kSquare});
    // The pin lies inside kSquare but off its centre. The shape therefore hangs from it, and a
    // centre still above 0.5 after three seconds shows that it was hooked.
    level.map.listPosAxisSingles = Corners{{0.3f, 1.3f}};
    for (const auto& [index, gravity] : {std::pair{8, 1.0f}, {9, 1.5f}}) {
        Game game{level, index};
        StartHints(game);
        game.RunUntil(AwaitsHint);
        Tap(game);
        game.Wait(3s);
        EXPECT_TRUE(NewestLine(game).isSolid());
        EXPECT_GT(NewestLine(game).centre().y, 0.5f);
        EXPECT_EQ(BodyOf(NewestLine(game)).gravityScale(), gravity);
    }
}

TEST(BallHint, AnyGestureDropsOneBallOnTheSpotAndTheNextLineHintIsBackAtTheOrigin) {
    for (const auto hold : {0s, 1s}) {
        // The ball hint's outline is empty because only its spot matters.
        Game game{WithHints({{}, kSquare}, {_TypeLineHint::Circle, _TypeLineHint::Normal}), kBallHintLevel};
        StartHints(game);
        EXPECT_EQ(game.PlayState(), ShowHint);
        EXPECT_EQ(HandPlace(game), kSpot);
        EXPECT_TRUE(IsShown(game, "Hold Label"));

        // Pressed far from kSpot, to show that the ball ignores the finger.
        game.Press({0, kFloorY});
        game.Wait(hold);
        game.Release();
        game.RunFrames(2);
        EXPECT_NEAR(glm::distance(NewestLine(game).centre(), kSpot), 0.0f, 0.01f);
        // This tap comes before the next hint is ready and must not drop a second ball.
        Tap(game);
        EXPECT_EQ(game.Shapes(), 1);

        game.RunUntil(AwaitsHint);
        EXPECT_FALSE(IsShown(game, "Hold Label"));
        Tap(game);
        // The centre of kSquare itself: the offset used for the ball must not carry over.
        EXPECT_NEAR(glm::distance(NewestLine(game).centre(), {0, 1}), 0.0f, 0.01f);
    }
}

TEST(BallHint, IsALineHintOnEarlierLevels) {
    Game game{WithHints({kSquare}, {_TypeLineHint::Circle}), kBallHintLevel - 1};
    StartHints(game);
    // A line hint's hand starts on the outline's first corner, where a ball hint's would stand on
    // kSpot.
    EXPECT_EQ(HandPlace(game), kSquare[0]);
    EXPECT_EQ(game.PlayState(), DisableDraw);
}

TEST(Hints, WithNothingToShowLetThePlayerDraw) {
    // No hint data, an empty list of outlines, and one outline without points.
    for (const TestLevel& level : {Playground(), WithHints({}), WithHints({Corners{}})}) {
        Game game{level};
        StartHints(game);
        EXPECT_EQ(game.PlayState(), EnableDraw);
        EXPECT_FALSE(IsShown(game, "Hint Hand"));
    }
}

TEST(Hints, NeverOverwriteAWin) {
    for (const bool isDrawn : {false, true}) {
        Game game{WithHints({kSquare, kSquare}), kFreeHintLevel};
        if (isDrawn) {
            game.RunUntil(AwaitsHint);
            Tap(game);
        }
        // The win is written straight into the state, once before the first hint is ready and once
        // just after its shape was drawn, so that work still pending from either stage runs into
        // it.
        game.Get<_GameController>().statePlayGame = Win;
        game.Wait(12s);
        EXPECT_EQ(game.PlayState(), Win);
    }
}

TEST(Hints, EndWithTheirAttempt) {
    Game game{WithHints({kSquare, kSquare}), kFreeHintLevel};
    game.RunUntil(AwaitsHint);
    Tap(game);
    game.Click("replay");
    // The second hint was still to come when replay was clicked.
    EXPECT_FALSE(game.Reaches(AwaitsHint, 15s));
    EXPECT_FALSE(IsShown(game, "Hint Line"));
    EXPECT_THAT(Lines(game), IsEmpty());
}

TEST(DottedPath, SpacesItsDotsEvenlyAndReusesThem) {
    Game game{Playground()};
    auto& dots = *game.scene().FindOfType<_LineHintController>();
    const auto shown = [&] { return dots.gameObject().FindAllInChildren<SpriteRenderer>().size(); };
    game.Get<_LineView>().drawLineHintHandler({{0, 0}});
    // A single point has no length to space dots along.
    EXPECT_EQ(shown(), 0u);
    game.Get<_LineView>().drawLineHintHandler(kSquare);
    EXPECT_EQ(shown(), 16u);

    dots.DisableAllDot();
    dots.DrawLineHint({{0, 0}, {0, 0}, {0.1f, 0}});
    // The doubled first point makes a segment of length zero, which must add no dot and not upset
    // the spacing. The sixteen dots made earlier stay as children, with only two of them showing.
    EXPECT_EQ(shown(), 2u);
    EXPECT_EQ(dots.transform().children().size(), 16u);
}

}  // namespace
}  // namespace inkpaw
