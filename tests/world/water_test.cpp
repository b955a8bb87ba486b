/*
 * Drops shapes and balls into a pool and measures how far its water rises. PoolThatTakes sets the
 * rise that wins, and Risen compares the water with the height the level gives it. Splashes heard
 * tell whether something has landed, so tests can separate a shape still falling from one that was
 * not counted.
 */
#include "drawing/line_facade.hpp"
#include "drawing/line_registry.hpp"
#include "platform/physics/rigidbody.hpp"
#include "world/cat/cat.hpp"
#include "world/looking.hpp"

namespace inkpaw {
namespace {

using enum _TagInGame;

/// How far the pool's water stands above where the level puts it.
float Risen(const Game& game) {
    // The starting height comes from a fresh ShallowPool, so this holds only for levels that keep
    // that pool's height.
    return TransformOf(game, Water).position().y - levels::ShallowPool().map.dataWater->infoWater->pos.y;
}

TestLevel PoolThatTakes(float rise) {
    TestLevel level = levels::ShallowPool();
    level.map.dataWater->posPointLevelFinish = rise;
    return level;
}

TEST(Water, AShapeOfAnySizeRaisesItHalfAUnitAndTheLastRiseIsCutShort) {
    Game game{PoolThatTakes(0.7f)};
    EXPECT_NEAR(game.scene().Find("BathMark")->transform().position().y, -2.3f, 0.001f);
    game.DrawLoop({0.5f, 0.0f}, 0.25f);
    game.Wait(3s);
    EXPECT_NEAR(Risen(game), 0.5f, 0.001f);
    EXPECT_EQ(TimesHeard(game, "splash"), 1);
    EXPECT_FALSE(IsWon(game));

    // Twice the size of the first loop, yet worth the same half unit: 0.5 and 0.5 would make 1.0,
    // but the rise stops at 0.7.
    game.DrawLoop({1.7f, 0.0f}, 0.5f);
    game.RunUntil(IsWon);
    // On the winning frame the cat is still on its way; by the popup it washes at its finishing
    // place.
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "movement");
    game.RunUntil(ShowsWinPopup);
    EXPECT_NEAR(Risen(game), 0.7f, 0.001f);
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "wash_ball");
    EXPECT_THAT(TransformOf(game, Cat).position(), IsAt(0.35f, -2.1f));
}

TEST(Water, ABallRaisesItByHalfItsMass) {
    // A mark at 2.0 is far enough up that the ball's rise is not cut short.
    Game game{PoolThatTakes(2.0f)};
    game.DropBall({1.0f, 0.0f});
    game.Wait(3s);
    // The ball is the last line registered, as nothing is drawn after it.
    const float mass = game.Get<_LineRegistry>().lines().back()->gameObject().Get<Rigidbody>().mass();
    EXPECT_NEAR(Risen(game), mass / 2.0f, 0.001f);
}

TEST(Water, WaterThatReachesItsMarkFillsTheBath) {
    // Two balls stop just short of half a unit, closer to the line than its mark reaches.
    Game game{PoolThatTakes(0.5f)};
    game.DropBall({1.0f, 0.0f});
    game.Wait(3s);
    ASSERT_FALSE(IsWon(game));
    game.DropBall({1.0f, 0.0f});
    EXPECT_TRUE(game.Reaches(IsWon, 4s));
    game.Wait(1s);
    // The water ends on the mark itself, not at the slightly lower sum of the two balls.
    EXPECT_NEAR(Risen(game), 0.5f, 0.001f);
}

TEST(Water, ABallStillCountsWhenAShapeHasBeenDrawnSince) {
    Game game{PoolThatTakes(2.0f)};
    game.DropBall({1.0f, 3.5f});
    game.DrawLoop({-2.0f, 2.0f}, 0.2f);
    // The ball must still be in the air here, or its landing would not come after the newer shape.
    ASSERT_EQ(TimesHeard(game, "splash"), 0);
    game.Wait(1.5s);
    EXPECT_GT(Risen(game), 0.0f);
}

TEST(Water, TwoShapesThatLandTogetherBothShow) {
    Game game{PoolThatTakes(2.0f)};
    // The higher loop is drawn first and falls further, which lets the lower one catch up with it.
    game.DrawLoop({0.5f, 3.4f}, 0.25f);
    game.DrawLoop({1.7f, -1.0f}, 0.25f);
    game.Wait(4s);
    ASSERT_EQ(TimesHeard(game, "splash"), 2);
    // Two full rises of 0.5, so the second adds to the first and does not replace it.
    EXPECT_NEAR(Risen(game), 1.0f, 0.001f);
}

TEST(Water, AShapeThatLandsWhileTheNextIsBeingDrawnIsNotCounted) {
    Game game{levels::ShallowPool()};
    levels::WinShallowPool(game);
    game.Wait(0.3s);
    // The press is not released, so a line is still being drawn when the winning shape comes down.
    game.Press({-2.0f, 3.0f});
    game.Trace(std::array<Vector2, 3>{{{2.0f, 3.0f}, {2.0f, 2.0f}, {-2.0f, 2.0f}}});
    EXPECT_EQ(Risen(game), 0.0f);
}

TEST(Water, WithoutAWidthOfItsOwnItSpansTheFittedCamera) {
    TestLevel level = levels::ShallowPool();
    level.map.dataWater->isScale = false;
    for (const auto& [size, width] : {std::pair{Vector2{1080, 2400}, 6.125f}, {Vector2{1536, 2048}, 8.0f}}) {
        GameOptions options = WithLevels({level});
        // The screen has to be set before the Game is built from these options.
        options.screen = {size};
        Game game{options};
        game.OpenLevel(0);
        EXPECT_NEAR(TransformOf(game, Water).localScale().x, width, 0.001f);
        EXPECT_EQ(TransformOf(game, Water).localScale().y, 3.0f);
    }
}

TEST(Water, OnADogLevelItDoesNotSendTheCatOfAnEarlierLevel) {
    TestLevel dog = levels::ShallowPool();
    // Without a cat of its own, this level could win only through one left over from level 0,
    // which is opened first.
    dog.map.dataCatOnMap.reset();
    dog.map.typeMainCharacter = _TypeMainCharacter::ThirstyDog;
    dog.map.dataThirstyDogOnMap = _DataThirstyDogOnMap{levels::At({-1.5f, -1.5f})};
    Game game{WithLevels({levels::ShallowPool(), dog, dog})};
    game.OpenLevel(0);
    game.OpenLevel(2);
    levels::WinShallowPool(game);
    EXPECT_FALSE(game.Reaches(IsWon, 8s));
    // The water did rise by one shape's worth, so the missing win is not due to a shape that
    // missed the pool.
    EXPECT_NEAR(Risen(game), 0.5f, 0.001f);
}

}  // namespace
}  // namespace inkpaw
