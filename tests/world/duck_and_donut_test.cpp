/*
 * Plays levels with a duck or a donut through to what the player would see. A test builds a Game,
 * may make the winning move or shift an object by hand, then runs frames until a condition holds
 * or a time is up. The duck's countdown is read from its label, where an empty text stands for
 * hidden, while ducks and donuts are looked up by tag among the objects that are on.
 */
#include "platform/render/text_renderer.hpp"
#include "ui/ui_in_game.hpp"
#include "world/cat/cat.hpp"
#include "world/looking.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum _TagInGame;

/// Empty while it is hidden.
std::string CountDown(const Game& game) {
    const TextRenderer& label = game.Get<_UI_InGame>().textCountDown();
    return label.isLive() ? label.text : "";
}

bool IsCounting(Game& game) {
    return !CountDown(game).empty();
}

TEST(DuckZone, CountsThreeSecondsDownThenTheCatWalksAndTakesTheDuck) {
    Game game{levels::DuckPond()};
    levels::WinDuckPond(game);
    game.RunUntil(IsCounting);
    const auto arrival = game.Frame();
    // Starts with the text of the arrival frame, so that back() below has something to compare
    // with.
    std::vector<std::string> shown{CountDown(game)};
    game.RunUntil([&](Game& g) {
        // The label is read on each frame, but only a changed text is kept, so 180 or so frames
        // leave four entries.
        if (IsCounting(g) && CountDown(g) != shown.back()) shown.push_back(CountDown(g));
        return IsWon(g);
    });
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0"));
    // Three seconds at 60 frames a second make 180 frames, give or take two.
    EXPECT_NEAR(game.Frame() - arrival, 180, 2);

    game.RunUntil(ShowsWinPopup);
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "duck_play");
    EXPECT_THAT(Shown(game, Duck), IsEmpty());
    EXPECT_FALSE(IsCounting(game));
}

TEST(DuckZone, ADuckThatLeavesStartsAgainFromThree) {
    Game game{levels::DuckPond()};
    levels::WinDuckPond(game);
    game.RunUntil(IsCounting);
    // Leaves 0.2 s of the three, so a countdown that merely paused would win soon after the duck's
    // return.
    game.Wait(2.8s);
    Transform& duck = TransformOf(game, Duck);
    const Vector2 afloat = duck.position();
    duck.SetPosition({0.4f, 2.0f});
    game.RunFrames(2);
    EXPECT_FALSE(IsCounting(game));
    duck.SetPosition(afloat);
    game.Wait(1.5s);
    // With 1.5 s of 3 left the label reads 1, so part seconds are dropped and not rounded up.
    EXPECT_EQ(CountDown(game), "1");
    // 1.5 s and 1.4 s make 2.9 s since the return, still short of three.
    EXPECT_FALSE(game.Reaches(IsWon, 1.4s));
    EXPECT_TRUE(game.Reaches(ShowsWinPopup));
}

TEST(DuckZone, WinsALevelOfAnyKindOfCatButNoDogs) {
    TestLevel level = levels::GiftBox();
    level.map.infoDuck = levels::At({2.0f, -2.6f});
    level.map.datacolliderArenaCheckDuck = _DatacolliderArenaCheckDuck{{2.0f, -2.5f}, {1.0f, 1.0f}};
    // The cat's goal is its own place, which leaves it no distance to walk. No move is made
    // either, so the duck's starting place alone has to win.
    level.map.dataCatOnMap->posFinishCat = level.map.dataCatOnMap->infoCat->pos;
    for (const _TypeCat kind : {_TypeCat::OpenGift, _TypeCat::Cat_Crab}) {
        level.map.dataCatOnMap->typeCat = kind;
        EXPECT_TRUE(Game{level}.Reaches(ShowsWinPopup));
    }

    TestLevel dog = levels::BullDogInTheOpen();
    dog.map.infoDuck = level.map.infoDuck;
    dog.map.datacolliderArenaCheckDuck = level.map.datacolliderArenaCheckDuck;
    // Stops at a countdown as well as at a win, since on a dog level the duck must not even start
    // one.
    EXPECT_FALSE(Game{dog}.Reaches([](Game& game) { return IsWon(game) || IsCounting(game); }, 8s));
}

TEST(Duck, SlidesDownAModerateSlopeAndRightsItself) {
    TestLevel level = levels::Floor();
    // The slope falls 1 unit over 2.7, about 20 degrees.
    level.map.dataSplinesShapeInScene = std::vector{levels::Shape({{-1.5f, -3.0f}, {-1.5f, -2.0f}, {1.2f, -3.0f}})};
    level.map.infoDuck = levels::At({-1.0f, 0.0f}, Vector2{1.0f}, RotationZ(170.0f));
    Game game{level};
    game.Wait(6s);
    EXPECT_GT(TransformOf(game, Duck).position().x, 1.0f);
    // The y part of the duck's own up direction is 1 when it is upright, so 0.95 allows a lean of
    // about 18 degrees after a start at 170.
    EXPECT_GT(TransformOf(game, Duck).localToWorld().y.y, 0.95f);
}

TEST(Donut, HangsUntilAShapeSettlesIsEatenAndHangsAgainAfterAReplay) {
    Game game{levels::DonutRamp()};
    game.Wait(2s);
    EXPECT_THAT(PlacesOf(game, Donut), ElementsAre(IsAt(-2.0f, 0.0f)));
    levels::WinDonutRamp(game);
    game.RunUntil(ShowsWinPopup);
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "hamburger2");
    EXPECT_THAT(Shown(game, Donut), IsEmpty());
    Replay(game);
    EXPECT_THAT(PlacesOf(game, Donut), ElementsAre(IsAt(-2.0f, 0.0f)));
}

TEST(Donut, ARefusedLineLeavesItHangingWhereItIs) {
    Game game{levels::DonutRamp()};
    TransformOf(game, Donut).SetPosition({0.0f, 1.0f});
    game.DrawLoop({0.0f, 1.0f}, 0.7f);
    game.Wait(2s);
    // Shows that the line was refused; had a shape been made, the donut's place would prove
    // nothing about refusal.
    EXPECT_EQ(game.Shapes(), 0);
    EXPECT_THAT(PlacesOf(game, Donut), ElementsAre(IsAt(0.0f, 1.0f)));
}

TEST(Donut, ALevelWithoutOneDoesNotSpoilTheNext) {
    TestLevel hungry = levels::DonutRamp();
    // The list stays present but holds no donut.
    hungry.map.posDonut->clear();
    // Five copies take indexes 0 to 4, which puts the level with a donut at 5.
    std::vector catalog(5, hungry);
    catalog.push_back(levels::DonutRamp());
    Game game{WithLevels(catalog)};
    game.OpenLevel(2);
    levels::WinDonutRamp(game);
    game.Wait(1s);
    game.OpenLevel(5);
    levels::WinDonutRamp(game);
    EXPECT_TRUE(game.Reaches(IsWon));
}

}  // namespace
}  // namespace inkpaw
