/*
 * Draws strokes and balls with a simulated finger and checks what becomes of them: accepted,
 * refused with a red fade, hung on a pin, fallen out of play or cleared by a replay. A released
 * shape hangs for a moment while it is checked, and only then falls or fades, so the short waits
 * after a release decide which stage a test sees. Lines come from a pool and are used again, which
 * is why many tests end by drawing once more. DrawStroke, DrawLoop and Trace move at the game's
 * pace, while Flick jumps from corner to corner.
 */
#include <gmock/gmock.h>

#include "data/data_game.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_view.hpp"
#include "drawing/playground.hpp"
#include "platform/base/log.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/picture.hpp"

namespace inkpaw {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Corners = std::vector<Vector2>;

/// One point of the stroke a frame.
void Flick(Game& game, const Corners& points) {
    // An empty list throws here, before the finger goes down.
    game.Press(points.at(0));
    // The first point is sent again as a move. Nothing is filled in between the points, so four
    // corners can give an outline of exactly four.
    for (const Vector2 point : points) game.Move(point);
    game.Release();
}

TestLevel WithPillar() {
    TestLevel level = Playground();
    AddWall(level, Rect::Around({0, 1}, {0.4f, 0.4f}));
    return level;
}

TestLevel WithHinge() {
    TestLevel level = Playground();
    level.map.listPosAxisSingles = Corners{{0, 1}};
    return level;
}

// Run after a refusal or a reset, to show that the drawing state was let go. It compares with the
// count on entry, so shapes already lying in the level do no harm. Keep (1, 3) free of walls in
// levels that use it.
void ExpectDrawingGoesOn(Game& game) {
    const int shapes = game.Shapes();
    game.DrawLoop({1, 3}, 0.3f);
    game.Wait(0.3s);
    EXPECT_EQ(game.Shapes(), shapes + 1);
}

// Call it right after the release, with the refused line as the newest: the two looks, at 0.9 and
// 1.1 seconds, bracket the moment the line goes.
void ExpectRedFade(Game& game) {
    const std::size_t lines = Lines(game).size();
    game.Wait(0.9s);
    // Stops here if the line has already gone, since the next checks would otherwise look at an
    // older line or at none.
    ASSERT_THAT(Lines(game), SizeIs(lines));
    EXPECT_EQ(OutlineOf(NewestLine(game)).colorGradient.Evaluate(0.5f), kRed);
    EXPECT_FALSE(NewestLine(game).isSolid());
    game.Wait(0.2s);
    EXPECT_THAT(Lines(game), SizeIs(lines - 1));
    EXPECT_FALSE(IsShown(game, "Line Error"));
}

TEST(Stroke, ALoopIsFilledHangsForAMomentThenLands) {
    Game game{Playground()};
    game.DrawLoop({0, 2}, 0.5f);
    _LineFacade& line = NewestLine(game);
    // A simple polygon of n points splits into n - 2 triangles with three indices each; 10 points
    // give 8 triangles and 24 indices.
    EXPECT_THAT(line.gameObject().Get<MeshFilter>().mesh->triangles, SizeIs(3 * (OutlineOf(line).positionCount() - 2)));
    EXPECT_FALSE(IsShown(game, "Line Element"));

    game.Wait(0.1s);
    EXPECT_NEAR(line.centre().y, 2.0f, 0.02f);
    // The line is complete only once its check is over, so this still being false shows the shape
    // is hanging and not merely slow to fall.
    EXPECT_FALSE(line.isDrawComplete);
    game.Wait(3s);
    EXPECT_NEAR(line.centre().y, kFloorY + 0.53f, 0.05f);
    EXPECT_TRUE(line.isDrawComplete);
    EXPECT_EQ(game.Shapes(), 1);
}

TEST(Stroke, StopsAtAnObstacleWithTheRedSegmentAndGoesOnAroundIt) {
    Game game{WithPillar()};
    game.Press({-1.5f, 1});
    game.Trace(Corners{{1, 1}});
    const LineRenderer& outline = OutlineOf(NewestLine(game));
    // The finger went on to x = 1 but the line ends short of the pillar.
    EXPECT_NEAR(outline.positions().back().x, -0.27f, 0.08f);
    ASSERT_TRUE(IsShown(game, "Line Error"));
    // Point 1 of the red segment is its far end, which follows the finger.
    EXPECT_NEAR(game.scene().Find("Line Error")->Get<LineRenderer>().GetPosition(1).x, 1.0f, 0.01f);

    // From the blocked end the way to (-0.5, 2) is clear, so the line takes it up without a new
    // press.
    game.Move({-0.5f, 2});
    EXPECT_FALSE(IsShown(game, "Line Error"));
    EXPECT_NEAR(outline.positions().back().y, 2.0f, 0.01f);
}

TEST(Stroke, NeverSlipsThroughAThinWallAtAnyAngleOrSpeed) {
    TestLevel level = Playground();
    AddWall(level, {{0, -2.5f}, {0.05f, 4}});
    Game game{level};
    for (int i = 0; i < 40; ++i) {
        const auto spread = static_cast<float>(i);
        // The step across grows from 0.11 to about 0.62, always more than the wall's 0.05, so
        // testing just the points would miss it. The slope runs from -0.5 to 0.475, which keeps
        // the finger between y = -1 and y = 3, inside the height of the wall.
        const Vector2 step = Vector2{1.0f, spread / 40.0f - 0.5f} * (0.11f + spread * 0.013f);
        game.Press({-2.3f, 1});
        for (int n = 0; static_cast<float>(n) * step.x < 4.0f; ++n) {
            game.Move(Vector2{-2.3f, 1} + static_cast<float>(n) * step);
        }
        ASSERT_LT(OutlineOf(NewestLine(game)).positions().back().x, 0.0f) << i;
        game.Release();
        // Takes the line away so that the next round starts with an empty level.
        game.Get<_LineView>().DisableLine();
        game.RunFrames(2);
    }
}

TEST(Stroke, BegunOnAShapeDoesNotShoveIt) {
    Game game{Playground()};
    game.DrawLoop({0, -2}, 0.5f);
    game.Wait(6s);
    const _LineFacade& settled = NewestLine(game);
    const Vector2 place = settled.centre();
    // Pressed at the very centre of the settled shape, then pulled two units up and out of it.
    game.Press(place);
    game.Trace(Corners{place + Vector2{0, 2}});
    game.Release();
    game.Wait(1s);
    EXPECT_NEAR(glm::distance(settled.centre(), place), 0.0f, 0.01f);
    // The stroke left no line of its own either.
    EXPECT_THAT(Lines(game), SizeIs(1));
}

TEST(Stroke, OvershootingItsOwnStartIsTrimmedAndAccepted) {
    Game game{Playground()};
    game.Press({0, 0});
    game.Move({0, 0});
    // The move from (0.5, 1) to (0.5, -1) crosses the first side at (0.5, 0), and the last point
    // goes further still.
    for (const Vector2 point : Corners{{1, 0}, {1, 1}, {0.5f, 1}, {0.5f, -1}, {-1, -1}}) game.Move(point);
    EXPECT_EQ(OutlineOf(NewestLine(game)).positionCount(), 5);
    game.Release();
    // The release takes one point off, and what remains closes into a valid shape.
    EXPECT_EQ(OutlineOf(NewestLine(game)).positionCount(), 4);
    game.Wait(0.3s);
    EXPECT_EQ(game.Shapes(), 1);
}

TEST(Stroke, QuickTapsLeaveNothingBehind) {
    Game game{Playground()};
    for (int gap = 0; gap < 4; ++gap) {
        for (int tap = 0; tap < 3; ++tap) {
            game.Press({0, 1});
            game.Release();
            // With a gap of 0 the next press follows the release with no frame between, so a line
            // may be wanted again before any clearing up has run.
            game.RunFrames(gap);
        }
    }
    game.Wait(1s);
    EXPECT_THAT(Lines(game), IsEmpty());
    ExpectDrawingGoesOn(game);
}

TEST(Stroke, DoesNotStartOnAButtonInAPopupBehindTheCurtainOrInTheMenu) {
    Game game{Playground()};
    // Probes with a short tap, which leaves nothing behind, so it can be repeated. The line is
    // looked for while the finger is still down, as it would be gone after the release.
    const auto startsALine = [&] {
        game.Press({-2.7f, 0});
        game.RunFrames(2);
        const bool hasStarted = !Lines(game).empty();
        game.Release();
        game.RunFrames(2);
        return hasStarted;
    };
    // Shows first that a stroke does start at this point; without that, the refusals below would
    // prove nothing.
    ASSERT_TRUE(startsALine());
    game.Click("pause");
    // The click on the button is itself a press, and it must not have begun a line.
    EXPECT_THAT(Lines(game), IsEmpty());
    game.Wait(1s);
    EXPECT_FALSE(startsALine());
    game.ClickWhenReady("home");
    game.Wait(4s);
    EXPECT_FALSE(startsALine());

    game.ClickWhenReady("play");
    game.Wait(1.5s);
    // The level has been asked for but the curtain is not yet out of the way; two seconds later
    // the same press works.
    EXPECT_FALSE(startsALine());
    game.Wait(2s);
    EXPECT_TRUE(startsALine());
}

TEST(Stroke, UnderTheFingerWhenItsAttemptEndsIsGone) {
    for (const bool isBall : {false, true}) {
        Game game{Playground()};
        game.Press({0, 1});
        if (!isBall) game.Trace(Corners{{1, 1}, {1, 2}});
        // Long enough to turn the still finger into a ball; for the stroke it is just time
        // passing.
        game.Wait(0.6s);
        game.Get<_GameController>().ReplayGame();
        // The finger stays down across the replay, so this move and the release belong to the
        // ended attempt and must not bring its line back.
        game.Trace(Corners{{0, 2}});
        game.Release();
        game.Wait(1s);
        EXPECT_THAT(Lines(game), IsEmpty());
        ExpectDrawingGoesOn(game);
    }
}

/// Two sides `gap` apart, joined by a turn as tight as that.
Corners Hairpin(Vector2 from, Vector2 to, float gap) {
    // Turning (x, y) into (-y, x) is a quarter turn to the left. From (0, 0) to (3, 0) with a gap
    // of 0.15 the far side runs back from (3, 0.15) to (0, 0.15). The two ends must differ, since
    // a vector of no length cannot be normalized.
    const Vector2 along = glm::normalize(to - from);
    const Vector2 across = Vector2{-along.y, along.x} * gap;
    return {from, to, to + across, from + across};
}

/// Out to the tip and back, the two sides `degrees` apart, pointing `heading` degrees up from the right.
Corners Spike(Vector2 tip, float length, float degrees, float heading) {
    // Steps back from the tip against the heading. With the tip at (3, 0), length 3, 10 degrees
    // and heading 0, the ends lie near (0.01, -0.26) and (0.01, 0.26), so the open end is about
    // 0.52 wide.
    const auto side = [&](float turn) {
        const float angle = glm::radians(heading + turn);
        return tip - length * Vector2{std::cos(angle), std::sin(angle)};
    };
    return {side(degrees / 2.0f), tip, side(-degrees / 2.0f)};
}

// A hand that passes a tight turn between two frames draws a segment that cuts across it, close to the other side.
TEST(Stroke, AThinShapeWhoseSidesNeverMeetIsKeptWholeAtAQuickPaceFromAnyPhase) {
    const struct {
        const char* name;
        Corners corners;
    } shapes[] = {
        {"hairpin", Hairpin({-1.6f, 1}, {1.4f, 2.4f}, 0.15f)},
        {"spike", Spike({1.4f, 3}, 3, 10, 35)},
        {"zigzag strip",
         {{-1.5f, 1.5f},
          {-0.75f, 2.2f},
          {0, 1.5f},
          {0.75f, 2.2f},
          {1.5f, 1.5f},
          {1.5f, 1.7f},
          {0.75f, 2.4f},
          {0, 1.7f},
          {-0.75f, 2.4f},
          {-1.5f, 1.7f}}},
    };
    Game game{Playground()};
    for (const auto& shape : shapes) {
        for (const float speed : {0.25f, 0.32f}) {
            for (int phase = 0; phase < 10; ++phase) {
                // The phase runs from 0 to 0.9 and shifts where the frames fall along the stroke,
                // so that some of them straddle each tight turn.
                game.pace = Pace{speed, static_cast<float>(phase) / 10.0f};
                game.DrawStroke(shape.corners);
                game.Wait(0.3s);
                EXPECT_EQ(game.Shapes(), 1) << shape.name << " at " << speed << ", phase " << phase;
                // Being accepted is not enough: a stroke cut short at a near side would also count
                // as a shape, but would end far from the last corner.
                EXPECT_LT(glm::distance(OutlineOf(NewestLine(game)).positions().back(), shape.corners.back()), 0.12f)
                    << shape.name << " at " << speed << ", phase " << phase;
                // Clears the level, so that the count of one always means the stroke just drawn.
                game.Get<_LineView>().DisableLine();
                game.RunFrames(2);
            }
        }
    }
}

// Only the first segment is tested while drawing: a stroke that runs back over it stops there, and closes short of
// the crossing. Other crossings are found when the finger lifts.
TEST(Refusal, OfAStrokeThatCrossesItselfOrCutsBackOverItsStartAtAQuickPaceFromAnyPhase) {
    // The two diagonals cross at (0, 2). The short run from (-1.5, 1) comes first so that the
    // crossing does not involve the first segment and is left for the release to find.
    const Corners bowTie{{-1.5f, 1}, {-1, 1}, {1, 3}, {1, 1}, {-1, 3}};
    // The last side comes down x = 0.4 and meets the first side at (0.4, 1).
    const Corners overItsStart{{0, 1}, {1.5f, 1}, {1.5f, 2.5f}, {0.4f, 2.5f}, {0.4f, 0.4f}};
    Game game{Playground()};
    // Which way a stroke over its start ends depends on speed and phase. Both outcomes are allowed
    // in a single round, and the totals at the end require each to have occurred.
    int cut = 0;
    int refused = 0;
    for (const float speed : {0.25f, 0.32f}) {
        for (int phase = 0; phase < 10; ++phase) {
            game.pace = Pace{speed, static_cast<float>(phase) / 10.0f};
            game.DrawStroke(bowTie);
            game.Wait(0.3s);
            EXPECT_EQ(game.Shapes(), 0) << "bow tie at " << speed << ", phase " << phase;
            // With the 0.3 seconds before, this outlasts the fade, so the refused line is gone
            // before the next stroke.
            game.Wait(1s);

            game.DrawStroke(overItsStart);
            game.Wait(0.3s);
            if (game.Shapes() == 0) {
                ++refused;
                game.Wait(1s);
                continue;
            }
            ++cut;
            const Vector2 end = OutlineOf(NewestLine(game)).positions().back();
            // Cut short, the line must end above the first side at y = 1 and still on the way down
            // at x = 0.4.
            EXPECT_GT(end.y, 1.0f) << "over its start at " << speed << ", phase " << phase;
            EXPECT_NEAR(end.x, 0.4f, 0.01f);
            game.Get<_LineView>().DisableLine();
            game.RunFrames(2);
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(refused, 0);
}

TEST(Refusal, WhenTheStrokeCrossesItself) {
    Game game{Playground()};
    // The last side runs down x = 0 and crosses the first one at (0, 0).
    game.DrawStroke({{-1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, -1}});
    EXPECT_EQ(game.Get<_GameController>().stateDrawLine, _StateDrawLine::EndDraw);
    ExpectRedFade(game);
    ExpectDrawingGoesOn(game);
}

TEST(Refusal, WhenTheShapeCoversAnObject) {
    Game game{WithPillar()};
    // The outline passes round the pillar without touching it; the object lies in the area
    // enclosed.
    game.DrawLoop({0, 1}, 0.8f);
    ExpectRedFade(game);
    ExpectDrawingGoesOn(game);
}

TEST(Refusal, WhenNoClosingEdgeIsFree) {
    Game game{WithPillar()};
    // The edge from the last point back to the start passes (0, 0.95), and the one from the point
    // before it passes (0, 1.05). Both run through the pillar, and going back further would leave
    // only two points.
    Flick(game, {{-1, 1}, {0, 2}, {1, 1.1f}, {1, 0.9f}});
    EXPECT_TRUE(IsShown(game, "Line Error"));
    ExpectRedFade(game);
    ExpectDrawingGoesOn(game);
}

TEST(Refusal, WhenTheLevelWasWonDuringTheStrokeOrTheHold) {
    for (const bool isBall : {false, true}) {
        Game game{Playground()};
        game.Press({0, 1});
        if (!isBall) game.Trace(Corners{{1, 1}, {1, 2}});
        game.Wait(0.6s);
        // Set while the finger is still down, so the win is found at the release.
        game.Get<_GameController>().statePlayGame = _StatePlayGame::Win;
        game.Release();
        ExpectRedFade(game);
        // The win was made by hand, so it has to be undone by hand before anything can be drawn.
        game.Get<_GameController>().statePlayGame = _StatePlayGame::EnableDraw;
        ExpectDrawingGoesOn(game);
    }
}

TEST(Refusal, OfTwoOverlappingShapesHitsTheNewerAndLeavesTheOlderWhereItIs) {
    Game game{Playground()};
    Flick(game, {{-0.3f, 1}, {0.3f, 1}, {0, 1.5f}});
    const _LineFacade& older = NewestLine(game);
    Flick(game, {{-1.5f, 0.5f}, {1.5f, 0.5f}, {0, 3}});
    // Both shapes must still be hanging at this point, or the case of two pending checks is not
    // tested.
    ASSERT_FALSE(older.isDrawComplete);
    ExpectRedFade(game);
    // Compares addresses: the survivor is the first line itself.
    ASSERT_THAT(Lines(game), testing::ElementsAre(&older));
    EXPECT_TRUE(older.isSolid());

    game.Wait(2s);
    const Vector2 place = older.centre();
    game.DrawLoop({0, 1}, 0.3f);
    game.Wait(0.1s);
    // This triangle encloses the loop just drawn at (0, 1), which is still hanging.
    Flick(game, {{-1.5f, -0.5f}, {1.5f, -0.5f}, {0, 3}});
    game.Wait(0.05s);
    // Index 0 is the settled shape, 1 the small loop and 2 the refused triangle. The loop must not
    // have been pushed out of its place.
    EXPECT_NEAR(Lines(game).at(1)->centre().y, 1.0f, 0.1f);
    EXPECT_EQ(older.centre(), place);
}

TEST(Refusal, ResumingDoesNotDropAFadingLine) {
    Game game{WithPillar()};
    game.DrawLoop({0, 1}, 0.8f);
    game.Wait(0.3s);
    game.Click("pause");
    game.ClickWhenReady("resume");
    game.Wait(0.2s);
    // A drawn line's transform starts at the origin and moves only with its body, so a position of
    // zero means that it never fell.
    EXPECT_EQ(NewestLine(game).mytrf().position(), Vector2{});
    EXPECT_EQ(game.Shapes(), 0);
}

TEST(Refusal, AFadingShapeStandsInNoStrokesWay) {
    Game game{WithPillar()};
    game.DrawLoop({0, 1}, 0.8f);
    game.RunFrames(3);
    ASSERT_EQ(game.Get<_GameController>().stateDrawLine, _StateDrawLine::DisbaleLine);
    // The last two points lie within 0.8 of (0, 1), inside the fading loop.
    Flick(game, {{1.4f, 1}, {1.1f, 1.3f}, {0.5f, 1.1f}, {0.7f, 0.7f}});
    game.Wait(0.3s);
    // The fading line is still listed beside the new one, so the two really did overlap in time.
    EXPECT_THAT(Lines(game), SizeIs(2));
    EXPECT_TRUE(NewestLine(game).isSolid());
    EXPECT_THAT(OutlineOf(NewestLine(game)).positions(), SizeIs(4));
}

TEST(Ball, FormsOnAHoldFollowsTheFingerAndDrops) {
    Game game{Playground()};
    game.Press({0, 1});
    // A drift of 0.18 still counts as holding still.
    game.Trace(Corners{{0.18f, 1}});
    game.Wait(0.6s);
    EXPECT_FALSE(IsShown(game, "Line Element"));
    // The finger dips to floor height on its way; only the place of release, (1, 0), decides.
    game.Trace(Corners{{0.5f, kFloorY}, {1, 0}});
    game.Release();
    const _LineFacade& ball = NewestLine(game);
    game.Wait(0.1s);
    EXPECT_NEAR(ball.centre().y, 0.0f, 0.01f);
    game.Wait(2s);
    EXPECT_NEAR(glm::distance(ball.centre(), {1, kFloorY + 0.38f}), 0.0f, 0.05f);
    EXPECT_NEAR(BodyOf(ball).mass(), 0.5f, 0.1f);
}

TEST(Ball, LetGoOverAnObjectIsDiscardedAndSpoilsNoLaterBall) {
    Game game{WithPillar()};
    // More than the pool holds, so that every line in it has been discarded once.
    for (int i = 0; i < 10; ++i) {
        game.DropBall({0, 1});
        EXPECT_THAT(Lines(game), IsEmpty());
        game.RunFrames(2);
    }
    game.DropBall({1, 1});
    EXPECT_EQ(game.Shapes(), 1);
}

TEST(Hinge, AShapeDrawnOverThePinSwingsAboutIt) {
    Game game{WithHinge()};
    // The centre is about (0.6, 1), to the right of the pin at (0, 1), so the weight swings it
    // down and through to the other side.
    game.DrawStroke({{-0.3f, 0.7f}, {1.5f, 0.7f}, {1.5f, 1.3f}, {-0.3f, 1.3f}});
    const _LineFacade& paddle = NewestLine(game);
    ASSERT_TRUE(game.Reaches([&](Game&) { return paddle.centre().x < -0.3f; }, 3s));
    // The shape was drawn with its transform at the origin, so the pin was at (0, 1) in its own
    // coordinates too. That point has to stay put however far the shape turns.
    EXPECT_NEAR(glm::distance(paddle.mytrf().localToWorld().Point({0, 1}), {0, 1}), 0.0f, 0.02f);
}

TEST(Hinge, ARefusedShapeLeavesThePinFreeForTheNext) {
    TestLevel level = WithHinge();
    AddWall(level, Rect::Around({-1, 2.2f}, {0.2f, 0.2f}));
    Game game{level};
    // This shape encloses both the pin and the extra wall, and the wall gets it refused.
    game.DrawStroke({{-1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 2.6f}, {-1.5f, 2.6f}});
    // Only two frames, so the next shape is drawn while the refused one is still fading.
    game.RunFrames(2);
    Flick(game, {{-0.3f, 0.7f}, {0.5f, 0.7f}, {0, 1.5f}});
    game.Wait(3s);
    ASSERT_EQ(game.Shapes(), 1);
    // Without the pin the shape would have reached the floor after three seconds.
    EXPECT_GT(NewestLine(game).centre().y, 0.0f);
}

TEST(Hinge, CatchesAFallingBallButNotAFallingShape) {
    Game game{WithHinge()};
    game.DrawLoop({0, 2.5f}, 0.3f);
    game.Wait(2s);
    // The loop fell straight over the pin and was not caught.
    EXPECT_LT(NewestLine(game).centre().y, -2.0f);
    // Dropped 0.1 to the side, so the ball has to be caught in passing rather than land exactly on
    // the pin.
    game.DropBall({0.1f, 2});
    game.Wait(2s);
    EXPECT_GT(NewestLine(game).centre().y, 0.0f);
}

TEST(Hinge, HoldsABallLetGoRightOnThePin) {
    Game game{WithHinge()};
    game.DropBall({0, 1});
    game.Wait(2s);
    EXPECT_NEAR(NewestLine(game).centre().y, 1.0f, 0.05f);
}

TEST(FallOut, AShapeThatMissesTheFloorLeavesPlayEvenAfterALongStrokeAndAPause) {
    Game game{Playground()};
    // The floor ends at x = 1.8, so everything drawn here falls past it.
    game.Press({2.2f, 3});
    game.Trace(Corners{{2.7f, 3}, {2.7f, 3.5f}});
    // Neither this long stroke nor the pause of the same length may count towards the time after
    // which a fallen shape is removed.
    game.Wait(7s);
    game.Release();
    game.Wait(0.3s);
    game.Click("pause");
    game.Wait(7s);
    game.ClickWhenReady("resume");
    // Still in play straight after the pause; it goes only after more running time.
    EXPECT_EQ(game.Shapes(), 1);
    game.Wait(5s);
    EXPECT_THAT(Lines(game), IsEmpty());
}

TEST(Pool, WorkLeftFromAnEarlierUseDoesNotTouchTheNextStroke) {
    Game game{WithPillar()};
    for (int i = 0; i < 7; ++i) game.DropBall({1.2f, 3});
    // The pool's last line is refused, taken out of its fade, and wanted again in the very next frame.
    game.DrawLoop({0, 1}, 0.6f);
    game.RunFrames(3);
    _LineFacade& refused = NewestLine(game);
    // The manager is taken from the line's own container, so this ends the fade of exactly this
    // line.
    refused.gameObject().Get<Context>().container().Resolve<_LineManager>().DisableLine();
    game.Press({-1, 2});
    // The test depends on getting the same object back; with another line it would show nothing.
    ASSERT_EQ(&NewestLine(game), &refused);

    game.Trace(Corners{{-2, 2}, {-2, 3}});
    // Longer than a whole fade, so a timer left from the refusal would go off during this stroke.
    game.Wait(1.5s);
    EXPECT_EQ(game.Get<_GameController>().stateDrawLine, _StateDrawLine::Drawing);
    game.Release();
    game.Wait(0.3s);
    EXPECT_TRUE(refused.isSolid());
    EXPECT_EQ(OutlineOf(refused).colorGradient.Evaluate(0.5f), kWhite);
}

TEST(Pool, ReplayClearsEveryLineAlsoOneBeingChecked) {
    Game game{Playground()};
    game.DropBall({1, 0});
    game.DrawLoop({0, 2}, 0.4f);
    game.Click("replay");
    game.Wait(0.5s);
    // Half a second after the click the loop is still listed, but its check must not have gone
    // through.
    EXPECT_FALSE(NewestLine(game).isDrawComplete);
    game.Wait(3s);
    EXPECT_THAT(Lines(game), IsEmpty());
    ExpectDrawingGoesOn(game);
}

// The entry holding 2 is the one worn, chosen by its position: themes {1, 0, 0, 2} select position
// 3. The changed copy has to be stored first and the view refreshed afterwards, as the lines take
// their look from the view.
void Wear(Game& game, const std::vector<std::uint8_t>& traces, const std::vector<std::uint8_t>& themes = {2}) {
    _DataSkinTypeBuy skins = game.Get<_DataGame>().dataSkinCat();
    skins.dataBuyTraces = traces;
    skins.dataBuyThemes = themes;
    game.Get<_DataGame>().SetDataSkinCat(skins);
    game.Get<_LineView>().SetDataTracesLine();
    game.Get<_LineView>().SetTextureMaterialLineFill();
}

TEST(Skins, TheSparkleFollowsItsOwnStrokeOnly) {
    Game game{Playground()};
    Wear(game, {1, 2, 0});
    // Dropped beyond the floor's end, so this ball will leave play during the next stroke.
    game.DropBall({2.5f, 0});
    EXPECT_FALSE(IsShown(game, "Sparkle"));

    game.Press({0, 1});
    game.Trace(Corners{{1, 1}});
    // Waits until the fallen ball's line has been taken back. The sparkle is shared, and must stay
    // with the stroke in hand.
    game.RunUntil([](Game& g) { return Lines(g).size() == 1; });
    ASSERT_TRUE(IsShown(game, "Sparkle"));
    EXPECT_NEAR(game.scene().Find("Sparkle")->transform().position().x, 1.0f, 0.01f);
    game.Release();

    game.Press({0, 3});
    game.RunFrames(3);
    game.Release();
    EXPECT_FALSE(IsShown(game, "Sparkle"));
}

TEST(Skins, TheChosenFillAndRainbowAreWornAndAMissingTraceIsAnError) {
    Game game{Playground()};
    Wear(game, {1, 0, 2}, {1, 0, 0, 2});
    game.DrawLoop({0, 2}, 0.4f);
    EXPECT_EQ(OutlineOf(NewestLine(game)).colorGradient, game.Get<_LineView>().rainbowLine());
    EXPECT_EQ(NewestLine(game).gameObject().Get<MeshRenderer>().material->mainTexture->name, "fills/fill_3");

    game.Wait(0.3s);
    // Position 3 has no trace behind it: drawing must carry on, with exactly one error reported.
    Wear(game, {1, 1, 1, 2});
    game.toleratesErrors = true;
    ExpectDrawingGoesOn(game);
    EXPECT_EQ(game.Errors(), 1);
}

TEST(Skins, OnlyTheSparklingTraceHasAnObjectAndAllLinesShareIt) {
    Game game{Playground()};
    auto& view = game.Get<_LineView>();
    const GameObject* sparkle = view.GetTraceParticleLine(1);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->transform().parent()->gameObject().name, "LineFacadeClone");
    EXPECT_EQ(view.GetTraceParticleLine(1), sparkle);

    // Declared before the capture, which writes to it by reference, so that it outlives the
    // capture.
    std::string logged;
    const LogCapture capture{[&](LogLevel, std::string_view line) { logged = line; }};
    EXPECT_EQ(view.GetTraceParticleLine(2), nullptr);
    EXPECT_EQ(logged, "index does not correspond to data traces");
}

}  // namespace
}  // namespace inkpaw
