/*
 * Checks how level data becomes objects in the scene: when they appear, how they are reused by
 * later levels and by replays, and what happens when the data is broken. Most tests alter a small
 * ready-made level, open it, draw shapes, and then compare the places of the shown objects with
 * the numbers in the level. The objects stay in the scene between levels, so many checks are about
 * state that one level could leave behind for the next. The last test looks at the borders worked
 * out for a shape's edges, without a game.
 */
#include "world/create_map.hpp"

#include "drawing/line_facade.hpp"
#include "drawing/line_registry.hpp"
#include "platform/base/faults.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/picture.hpp"
#include "platform/render/spline_shape.hpp"
#include "world/looking.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

using levels::At;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum _TagInGame;

/// A bar that reaches `left` to one side of its pin and 0.6 to the other.
_DataAxis Paddle(Vector2 pin, float left = 0.6f) {
    // The corners are relative to the pin. With `left` at 0.1 the bar runs from -0.1 to 0.6, so
    // its middle lies 0.25 to the right of the pin and it cannot balance.
    return {pin, ToDataSpline(BoxSpline({{-left, -0.1f}, {0.6f, 0.1f}}))};
}

// Adds to the duck pond the other kinds of object that a level can list. A kind added here changes
// the number of tagged objects expected below.
TestLevel OneOfEverything() {
    TestLevel level = levels::DuckPond();
    level.map.infoBoxMap1s = std::vector{At({-2.2f, 3.0f})};
    level.map.infowoodMap1s = std::vector{At({-4.0f, -1.8f})};
    level.map.dataGround = _DataGround{At({0.0f, -30.0f}), {1.0f, 1.0f}};
    level.map.arrPointsArenaDisDrawable = std::vector<Vector2>{{1, 2}, {2, 2}, {2, 3}};
    level.map.posDonut = std::vector<Vector2>{{0.0f, 3.0f}};
    level.map.dataAxises = std::vector{Paddle({-1.5f, 1.0f})};
    level.map.listPosAxisSingles = std::vector<Vector2>{{0.0f, 1.0f}};
    level.map.dataBoxMilk = _DataBoxMilk{false, At({2.0f, 1.0f})};
    return level;
}

TEST(LevelBuilder, GiftBoxesAppearTogetherHalfASecondAfterTheGround) {
    TestLevel level = levels::Floor();
    level.map.infoBoxMap1s = std::vector{At({-1, 1}), At({1, 1}), At({0, 3})};
    Game game{WithLevels({level})};
    game.ClickWhenReady("play");
    game.RunUntil([](Game& g) { return g.Get<_CreateMap>().isBuilt(); });
    // The build already counts as done while the boxes are still to come. They must be absent
    // after 29 frames and there on the 30th, half a second at 60 frames a second, and in the order
    // in which the level lists them.
    game.RunFrames(29);
    EXPECT_THAT(Shown(game, Ground), SizeIs(1));
    EXPECT_THAT(Shown(game, BoxMap1), IsEmpty());
    game.RunFrames(1);
    EXPECT_THAT(PlacesOf(game, BoxMap1), ElementsAre(IsAt(-1, 1), IsAt(1, 1), IsAt(0, 3)));
}

TEST(LevelBuilder, LaterLevelsShowOnlyTheirOwnObjectsAndReuseTheOldOnes) {
    Game game{WithLevels({OneOfEverything(), levels::Floor()})};
    game.OpenLevel(0);
    const std::size_t tagged = game.scene().FindAllOfType<_MyTagGameObject>().size();
    EXPECT_EQ(tagged, 14u);

    game.OpenLevel(1);
    EXPECT_THAT(game.scene().FindAllOfType<_MyTagGameObject>(), SizeIs(2)) << "the cat and the ground";
    EXPECT_EQ(game.scene().Find("BathMark"), nullptr);
    EXPECT_EQ(Shown(game, Ground).at(0)->Get<SplineShape>().profile->fillTexture->name, "themes/home/fill");

    // Counted once both levels have been opened. Going back to the first level and replaying it
    // must bring its objects back without making a single new one.
    const std::size_t objects = game.scene().objectCount();
    game.OpenLevel(0);
    Replay(game);
    EXPECT_THAT(game.scene().FindAllOfType<_MyTagGameObject>(), SizeIs(tagged));
    EXPECT_EQ(game.scene().objectCount(), objects);
}

TEST(LevelBuilder, ClearingInTheMiddleOfABuildLeavesNothingOn) {
    // Each of these falls before frame 30, when the boxes are due. The second of waiting after the
    // clearing is long enough for a delayed step that was not cancelled to put its objects on.
    for (const int frames : {0, 1, 15}) {
        Game game{WithLevels({OneOfEverything()})};
        game.ClickWhenReady("play");
        game.RunUntil([](Game& g) { return g.Get<_CreateMap>().isBuilt(); });
        game.RunFrames(frames);
        game.Get<_CreateMap>().DisableAllGameObjectInScene();
        game.Wait(1s);
        EXPECT_THAT(game.scene().FindAllOfType<_MyTagGameObject>(), IsEmpty()) << frames;
    }
}

TEST(LevelBuilder, EveryTurningAxisTurnsAboutItsPinAndAReplayPutsItBackAtRest) {
    TestLevel level = levels::Floor();
    level.map.dataAxises = std::vector{Paddle({-1.5f, 2.0f}), Paddle({1.0f, 0.0f}), Paddle({1.5f, 3.0f}, 0.1f)};
    Game game{level};
    const auto pins = ElementsAre(IsAt(-1.5f, 2.0f), IsAt(1.0f, 0.0f), IsAt(1.5f, 3.0f));
    // The y part of the bar's own x axis, which is the sine of its tilt: 0.5 stands for 30 degrees
    // and 0.9 for about 64.
    const auto slope = [&](int axis) { return std::abs(Shown(game, Block).at(axis)->transform().localToWorld().x.y); };
    // The second attempt starts from a replay, so a bar that kept its angle or its spin from the
    // first would fail the check for rest.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_LT(slope(1), 0.01f);
        // The bar pinned at x = 1 reaches from 0.4 to 1.6, so a shape dropped at 1.5 lands near
        // its right end and tips it.
        game.DrawLoop({1.5f, 1.2f}, 0.3f);
        EXPECT_TRUE(game.Reaches([&](Game&) { return slope(1) > 0.5f; }, 2s));
        EXPECT_TRUE(game.Reaches([&](Game&) { return slope(2) > 0.9f; }, 2s)) << "the lopsided one hangs";
        EXPECT_THAT(PlacesOf(game, Block), pins);
        Replay(game);
    }
}

TEST(LevelBuilder, AnyNumberOfHingesAppearAndAReplayFreesThem) {
    TestLevel level = levels::Floor();
    level.map.listPosAxisSingles = std::vector<Vector2>(40, {-2.0f, 3.0f});
    // One hinge stands apart from the other 39, which share a place, so the loop below closes
    // round this one alone.
    level.map.listPosAxisSingles->front() = {0.0f, 1.0f};
    Game game{level};
    ASSERT_THAT(Shown(game, AxisSingle), SizeIs(40));
    // The reference is used again after the replay, which works because the replay keeps the
    // object and does not build another.
    const auto& hinge = Shown(game, AxisSingle).front()->Get<HingeJoint>();

    game.DrawLoop({0.2f, 1.0f}, 0.6f);
    game.Wait(1s);
    EXPECT_NE(hinge.connectedBody(), nullptr);
    Replay(game);
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    EXPECT_THAT(Shown(game, AxisSingle), SizeIs(40));
}

TEST(LevelBuilder, TheNoDrawAreaRefusesShapesButLetsThemFallThroughAndTheZoneRefusesNone) {
    TestLevel level = levels::Floor();
    level.map.arrPointsArenaDisDrawable =
        std::vector<Vector2>{{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}};
    level.map.datacolliderArenaCheckDuck = _DatacolliderArenaCheckDuck{{0.3f, 2.0f}, {1.0f, 1.0f}};
    Game game{level};
    // The loop goes round the area, whose corners are 0.42 from the middle against a radius of
    // 0.8. It is refused, so the number of shapes stays at 0.
    game.DrawLoop({0.0f, 0.0f}, 0.8f);
    game.Wait(2s);
    EXPECT_EQ(game.Shapes(), 0);

    game.DrawLoop({0.0f, 2.0f}, 0.4f);
    game.Wait(3s);
    ASSERT_EQ(game.Shapes(), 1);
    // The second shape starts at y = 2, straight above the area. Ending below -2 shows that it
    // passed through and did not come to rest on it. It was also drawn where the zone lies, which
    // must not refuse it.
    EXPECT_LT(game.Get<_LineRegistry>().lines().back()->centre().y, -2.0f);
}

TEST(LevelBuilder, ARefusedLineLeavesAnObjectWhereThisLevelPutIt) {
    TestLevel other = levels::Floor();
    // The same box object serves both levels. If its place from this level were remembered, the
    // refused line later would send it to (1, -2.4) and not back to (0, 1).
    other.map.infoBoxMap1s = std::vector{At({1.0f, -2.4f})};
    TestLevel level = levels::Floor();
    level.map.infoBoxMap1s = std::vector{At({0.0f, 1.0f}, Vector2{0.3f})};
    Game game{WithLevels({other, other, level})};
    game.OpenLevel(0);
    game.Wait(5s);
    game.OpenLevel(2);
    game.DrawLoop({0.0f, 1.0f}, 0.45f);
    game.Wait(1s);
    EXPECT_EQ(game.Shapes(), 0);
    EXPECT_THAT(PlacesOf(game, BoxMap1), ElementsAre(IsAt(0.0f, 1.0f)));
}

TEST(LevelBuilder, AMalformedLevelGivesItsErrorAndThePlayerCanGoOn) {
    // Pairs a part of the expected error with a change that spoils a good level. The lambdas
    // capture nothing, so they can be held as plain function pointers.
    const std::pair<const char*, void (*)(_DataMap&)> faults[] = {
        {"Type theme texture don't exist in th filemap",
         [](_DataMap& map) { map.typeThemeTexture = _TypeThemeTexture::Null; }},
        {"index incorrect", [](_DataMap& map) { map.typeMainCharacter = _TypeMainCharacter{3}; }},
        {"dataCatOnMap", [](_DataMap& map) { map.dataCatOnMap.reset(); }},
        {"dataBullDogOnMap", [](_DataMap& map) { map.typeMainCharacter = _TypeMainCharacter::BullDog; }},
        {"infoWater", [](_DataMap& map) { map.dataWater->infoWater.reset(); }},
        {"too short", [](_DataMap& map) { map.dataSplinesShapeInScene->front().heightDotSpline->pop_back(); }},
        {"too short",
         [](_DataMap& map) {
             map.dataAxises = std::vector{_DataAxis{{}, _DataSpline{{}, std::vector<Vector2>(3)}}};
         }},
    };
    for (const auto& [error, spoil] : faults) {
        SCOPED_TRACE(error);
        // The middle one of three equal levels is spoiled, so the third can show that the game
        // still plays properly afterwards.
        std::vector catalog(3, levels::ShallowPool());
        spoil(catalog[1].map);
        Game game{WithLevels(catalog)};
        game.toleratesErrors = true;
        game.OpenLevel(1);
        EXPECT_THAT(game.Get<Faults>().last(), HasSubstr(error));

        Replay(game);
        game.ClickWhenReady("pause");
        game.ClickWhenReady("home");
        game.Wait(3s);
        EXPECT_EQ(game.SceneKind(), _TypeScene::MainMenu);
        // Read after the replay and the way home, since those may report the fault again. From
        // here on, a good level must add no error.
        const int errors = game.Errors();
        game.OpenLevel(2);
        levels::WinShallowPool(game);
        EXPECT_TRUE(game.Reaches(ShowsWinPopup));
        EXPECT_EQ(game.Errors(), errors);
    }
}

TEST(SplineRecord, OnlyUpwardFacesGetTheLedgeInEitherWinding) {
    const auto borders = [](const std::vector<Vector2>& corners) { return *levels::Shape(corners).listSpriteDots; };
    // There is one border for each edge, beginning at the corner of the same index. The edge from
    // (0, 1) to (3, 0) slopes gently, so it gets the ledge; the upright edge and the bottom do
    // not.
    EXPECT_THAT(borders({{0, 0}, {0, 1}, {3, 0}}), ElementsAre(kBorderDown, kBorderUp, kBorderDown));
    EXPECT_THAT(borders({{0, 0}, {3, 0}, {0, 1}}), ElementsAre(kBorderDown, kBorderUp, kBorderDown));
    // The long edge from (1, 0) to (0, 3) does face upwards a little, but at about 72 degrees it
    // is too steep for a ledge.
    EXPECT_THAT(borders({{0, 0}, {1, 0}, {0, 3}}), testing::Each(kBorderDown));
}

}  // namespace
}  // namespace inkpaw
