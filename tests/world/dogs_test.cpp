/*
 * Checks the bulldog, the thirsty dog and the milk box by their timing as well as by their state.
 * The bulldog tests drop shapes or move him by hand and look for the stunned state. The others
 * time animations in frames, or reach into the milk box's own container to start one of its parts
 * alone, because drawing does not set those parts going here. Pictures, places and shown drops
 * then tell whether a level change, a repeated start or a change of state left anything wrong.
 */
#include "platform/render/picture.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "world/bull_dog/bull_dog.hpp"
#include "world/looking.hpp"
#include "world/milk_box/box_milk_manager.hpp"
#include "world/milk_box/box_milk_states.hpp"
#include "world/milk_box/facade_box_milk.hpp"
#include "world/milk_box/set_active_milk_drop.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum _TagInGame;

bool IsStunned(Game& game) {
    return game.Get<_BullDog>().stateBullDog() == _StateBullDog::Stun;
}

// Counts from the moment of the call, so the result is the full length of an animation only if the
// call is made just as that animation begins.
template <class Character>
std::int64_t FramesUntil(Game& game, std::string_view animation) {
    const auto start = game.Frame();
    game.RunUntil([&](Game& g) { return SkeletonOf<Character>(g).animationName() == animation; });
    return game.Frame() - start;
}

TEST(BullDog, BarksTwiceInEveryFourBeatsUntilThePlayerGoesHome) {
    Game game{levels::BullDogInTheOpen()};
    EXPECT_THAT(game.scene().Find("CatScare")->transform().position(), IsAt(0.0f, -5.0f));
    game.audio().played.clear();
    // Twelve beats of 0.8 seconds make three rounds of four beats, and each of the two barks is
    // due once in a round.
    game.Wait(3 * 4 * 0.8s);
    EXPECT_EQ(TimesHeard(game, "bark_1"), 3);
    EXPECT_EQ(TimesHeard(game, "bark_2"), 3);

    game.Click("pause");
    game.ClickWhenReady("home");
    // Cleared after the way home has been taken, so a bark from before that does not count. The 8
    // seconds that follow span ten beats.
    game.audio().played.clear();
    game.Wait(8s);
    EXPECT_EQ(TimesHeard(game, "bark_1"), 0);
    EXPECT_THAT(Shown(game, BullDog), IsEmpty());
    EXPECT_EQ(game.scene().Find("CatScare"), nullptr);
}

TEST(BullDog, IsNotKnockedOutByAPlankOrByAShapeThatLandsWhileTheNextIsDrawn) {
    TestLevel level = levels::BullDogInTheOpen();
    level.map.infowoodMap1s = std::vector{levels::At({0.4f, -1.0f}, {0.2f, 1.0f})};
    Game game{level};
    game.DrawLoop({-0.3f, 0.0f}, 0.3f);
    // Long enough for the first shape to be on its way down, but not to have landed. The stroke
    // begun next is left unfinished, so the shape lands while drawing is going on.
    game.Wait(0.25s);
    game.Press({-2.0f, 3.0f});
    game.Trace(std::array<Vector2, 3>{{{2.0f, 3.0f}, {2.0f, 2.0f}, {-2.0f, 2.0f}}});
    EXPECT_FALSE(IsStunned(game));
}

TEST(BullDog, TurnedHalfAboutHisVerticalAxisHeStillFacesLeftOnceHeHasLanded) {
    TestLevel level = levels::BullDogInTheOpen();
    level.map.dataBullDogOnMap->infoBullDog = levels::At({0.0f, -1.5f}, Vector2{1.0f}, RotationEuler({0, 180, 0}));
    Game game{level};
    game.Wait(2s);
    const Transform& dog = TransformOf(game, BullDog);
    EXPECT_THAT(dog.position(), IsAt(0.0f, -2.5f));
    // The world directions of the dog's own axes: x points left because of the half turn, and y
    // points up, so he has landed without tipping over.
    EXPECT_THAT(dog.localToWorld().x, IsAt(-1.0f, 0.0f));
    EXPECT_THAT(dog.localToWorld().y, IsAt(0.0f, 1.0f));
    levels::WinBullDogInTheOpen(game);
    EXPECT_TRUE(game.Reaches(IsStunned));
}

TEST(BullDog, IsKnockedOutByABall) {
    Game game{levels::BullDogInTheOpen()};
    game.DropBall({0.0f, 0.0f});
    EXPECT_TRUE(game.Reaches(IsStunned, 2s));
}

TEST(BullDog, IsKnockedOutByAPushOnlyOnceItIsFarEnoughAndOnlyOnce) {
    Game game{levels::BullDogInTheOpen()};
    game.DrawLoop({-2.0f, 0.0f}, 0.3f);
    // Places him by hand on either side of the limit, which lies between 0.9 and 1.1. At 0.9
    // nothing may happen for two whole seconds, while 1.1 has to count within half a second.
    TransformOf(game, BullDog).SetPosition({0.9f, -2.5f});
    EXPECT_FALSE(game.Reaches(IsStunned, 2s));
    TransformOf(game, BullDog).SetPosition({1.1f, -2.5f});
    ASSERT_TRUE(game.Reaches(IsStunned, 0.5s));
    EXPECT_EQ(SkeletonOf<_BullDog>(game).animationName(), "hit");

    // Noted before the next shape is drawn, because drawing takes frames too. The result of
    // FramesUntil would leave those out, so the 60 frames of the hit are worked out from here.
    const auto knockOut = game.Frame();
    game.DrawLoop({-1.0f, 2.0f}, 0.2f);
    FramesUntil<_BullDog>(game, "stun");
    EXPECT_NEAR(game.Frame() - knockOut, 60, 1);
    // The second shape must not start the hit again, so the stun has to hold for three seconds and
    // the count of wins stays at 1.
    EXPECT_FALSE(game.Reaches([](Game& g) { return SkeletonOf<_BullDog>(g).animationName() != "stun"; }, 3s));
    EXPECT_EQ(Wins(game), 1);
}

TEST(ThirstyDog, DozesInOneRhythmHoweverOftenTheLevelIsReplayedAndIsNeverWon) {
    Game game{levels::ThirstyDog()};
    // If the replay left the first rhythm running beside the new one, the two would change the
    // animation at different times and the lengths below would come out short.
    Replay(game);
    // These two waits bring the test to the exact start of an idle phase. From there the dog idles
    // for 60 frames and then sleeps for 180.
    FramesUntil<_ThirstyDog>(game, "sleep");
    FramesUntil<_ThirstyDog>(game, "idle");
    EXPECT_EQ(FramesUntil<_ThirstyDog>(game, "sleep"), 60);
    EXPECT_EQ(FramesUntil<_ThirstyDog>(game, "idle"), 180);

    game.DrawLoop({-1.0f, 0.0f}, 0.5f);
    EXPECT_FALSE(game.Reaches(IsWon, 8s));
}

TEST(ThirstyDog, GetsUpToDrinkWhenToldTo) {
    Game game{levels::ThirstyDog()};
    game.Get<_ThirstyDog>().ChangeStateThirstyDog(_StateThirstyDog::DrinkSomeMilk);
    EXPECT_EQ(SkeletonOf<_ThirstyDog>(game).animationName(), "sleep to drink");
    // Getting up lasts 144 frames, or 2.4 seconds, and goes over into drinking by itself. Drinking
    // then goes on until another state is asked for.
    EXPECT_EQ(FramesUntil<_ThirstyDog>(game, "drink milk"), 144);
    game.Wait(5s);
    EXPECT_EQ(SkeletonOf<_ThirstyDog>(game).animationName(), "drink milk");

    game.Get<_ThirstyDog>().ChangeStateThirstyDog(_StateThirstyDog::Happy);
    EXPECT_EQ(SkeletonOf<_ThirstyDog>(game).animationName(), "happy");
}

TEST(MilkBox, ShowsThePictureOfItsSideInEachLevel) {
    TestLevel left = levels::ThirstyDog();
    left.map.dataBoxMilk = _DataBoxMilk{false, levels::At({-2.0f, 1.0f})};
    Game game{WithLevels({levels::ThirstyDog(), left})};
    game.OpenLevel(0);
    // Taken in the first level and read again in the second, so it also depends on the box being
    // reused and given the new picture.
    const auto& box = Shown(game, BoxMilk).at(0)->Get<_FacadeBoxMilk>();
    EXPECT_EQ(box.spriteRenderer().sprite->name, "world/milk_right");

    game.OpenLevel(1);
    EXPECT_EQ(box.spriteRenderer().sprite->name, "world/milk_left");
    EXPECT_THAT(PlacesOf(game, BoxMilk), testing::ElementsAre(IsAt(-2.0f, 1.0f)));
    EXPECT_THAT(box.plane().position(), IsAt(0.0f, 0.0f));
    EXPECT_THAT(Vector2{box.plane().localScale()}, IsAt(5.625f, 10.0f));
}

TEST(MilkBox, TiltsByItsSideAndOnlyTheTiltItselfSetsItUprightAgain) {
    for (const bool isRight : {true, false}) {
        SCOPED_TRACE(isRight ? "right" : "left");
        TestLevel level = levels::ThirstyDog();
        level.map.dataBoxMilk->isRight = isRight;
        Game game{level};
        const GameObject& box = *Shown(game, BoxMilk).at(0);
        Container& parts = box.Get<Context>().container();
        const auto isTiltedBy = [&](float degrees) {
            const Quaternion rotation = box.Get<_FacadeBoxMilk>().spriteRenderer().transform().rotation();
            // A rotation and its negated quaternion are the same turn, hence the absolute value.
            // The limit of 0.9999 allows an error of about 1.6 degrees.
            return std::abs(glm::dot(rotation, RotationEuler({degrees, 0.0f, 0.0f}))) > 0.9999f;
        };
        const float tilt = isRight ? 100.0f : -100.0f;
        parts.Resolve<_BoxMilkManager>().GetComponentBoxMilk(_TypeComponent::Rotation);
        // Half a second is too short for the tilt to finish. This shows that it is a gradual turn
        // and not a jump.
        game.Wait(0.5s);
        EXPECT_FALSE(isTiltedBy(tilt));

        // None of these states may undo the tilt, and pouring as a state lets no drop out, since
        // drops come from the spawner part.
        for (const auto state : {_StateBoxMilk::PourMilk, _StateBoxMilk::Finish, _StateBoxMilk::Idle}) {
            parts.Resolve<_BoxMilkStateManager>().ChangeStateBoxMilk(state);
            game.Wait(1.5s);
            EXPECT_TRUE(isTiltedBy(tilt));
            EXPECT_THAT(Shown(game, MilkDrop), IsEmpty());
        }

        parts.Resolve<_BoxMilkRotation>().DoStateDefault();
        game.Wait(1.1s);
        EXPECT_TRUE(isTiltedBy(0.0f));
    }
}

TEST(MilkBox, PoursOnceWhenStartedTwiceAndAFallenDropHidesAtItsNextLook) {
    Game game{levels::ThirstyDog()};
    auto& manager = Shown(game, BoxMilk).at(0)->Get<Context>().container().Resolve<_BoxMilkManager>();
    manager.GetComponentBoxMilk(_TypeComponent::Spawner);
    // The second start comes while the first is still waiting to pour. Two running spawners would
    // give more than the 20 drops expected below.
    manager.GetComponentBoxMilk(_TypeComponent::Spawner);
    game.Wait(0.95s);
    EXPECT_THAT(Shown(game, MilkDrop), IsEmpty());
    game.Wait(2s);
    ASSERT_THAT(Shown(game, MilkDrop), SizeIs(20));

    GameObject& drop = *Shown(game, MilkDrop).front();
    drop.transform().SetPosition({0.0f, -9.0f});
    // The drop is already far down, yet it stays on through this call and goes off in the next,
    // 0.1 seconds later. It looks at its height from time to time and not on each update.
    drop.Get<_SetActiveMilkDrop>().OnUpdate(3.0f);
    EXPECT_TRUE(drop.activeSelf());
    drop.Get<_SetActiveMilkDrop>().OnUpdate(0.1f);
    EXPECT_FALSE(drop.activeSelf());
}

}  // namespace
}  // namespace inkpaw
