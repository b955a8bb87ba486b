/*
 * Checks how the level writer turns the objects of an editing scene into a level file. A set-up
 * collects the objects, DoSaveMap writes them, and the tests read the file back from the data
 * folder. One test follows the full scene value by value. The others use small scenes to show what
 * becomes nil, which objects belong to which kind of level, and what is logged when something is
 * missing.
 */
#include "tools/save_map.hpp"

#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

using namespace testing;
using Points = std::vector<Vector2>;

class LevelWriter : public Workbench {
protected:
    /// `settings` and `objects` are pieces of a scene file.
    _DataMap Save(const std::string& settings, const std::string& objects) {
        // Tests call this several times, and clearing here means that `errors` holds only what the
        // latest call logged.
        errors.clear();
        EditingScene scene = Open(R"({"number": 1, )" + settings + R"(, "objects": [)" + objects + "]}");
        // DoSaveMap works on what the set-up collected, so the set-up has to come first.
        scene.writer().SetupResolver();
        scene.writer().DoSaveMap();
        return LevelFile("1");
    }
};

TEST_F(LevelWriter, WritesEveryObjectThatIsSwitchedOn) {
    EditingScene scene = Open(kFullScene);
    // The scene text puts the finish at (0.5, -2). Moving the marker to (1, -2) shows that
    // GetPosFinishCat reads the marker as it stands now, and it must run before the save.
    scene.finishMarker().transform().SetPosition({1, -2});
    scene.writer().SetupResolver();
    scene.writer().GetPosFinishCat();
    scene.writer().DoSaveMap();

    const _DataMap map = LevelFile("7");
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(map.typeThemeTexture, _TypeThemeTexture::Park);
    EXPECT_EQ(map.dataCatOnMap->typeCat, _TypeCat::RubbleDuck);
    EXPECT_EQ(map.dataCatOnMap->posFinishCat, Vector2(1, -2));
    // The cat faces left, so its rotation has to turn the x axis towards negative x, whatever its
    // tilt of 10 degrees adds.
    EXPECT_LT((map.dataCatOnMap->infoCat->rotation * Vector3(1, 0, 0)).x, 0.0f);

    const _DataSpline& shape = map.dataSplinesShapeInScene->at(0);
    using enum _EnumShapeTangentMode;
    EXPECT_EQ(shape.posShapeInScene, Vector2(1, 2));
    EXPECT_EQ(shape.posDotSpline, (Points{{0, 0}, {0, 1}, {2, 1}, {2, 0}}));
    // The scene gives this point the single tangent (0.3, 0.1). The left side is its mirror image,
    // (-0.3, -0.1).
    EXPECT_EQ(shape.leftTangentDotSpline->at(1), Vector3(-0.3f, -0.1f, 0));
    // Points without tangents are Linear, one shared tangent makes a point Continuous, and
    // separate left and right tangents make it Broken.
    EXPECT_THAT(*shape.typeShapeTangentMode, ElementsAre(Linear, Continuous, Linear, Broken));
    EXPECT_THAT(*shape.heightDotSpline, ElementsAre(1, 1, 2, 1));
    EXPECT_THAT(*shape.listSpriteDots, ElementsAre(1, 0, 0, 1));

    using Info = _InfoAGameobjectOnMap;
    EXPECT_THAT(*map.infoBoxMap1s, ElementsAre(Info{{-2, 1}, kNoRotation, {0.5f, 2}}));
    // The scene has three wood objects, but the one with "active" set to false is left out, so two
    // remain.
    EXPECT_THAT(*map.infowoodMap1s, ElementsAre(Info{{-1, 0}, RotationZ(-30), {1, 1}}, _));
    EXPECT_EQ(map.dataWater, (_DataWater{Info{{0, -3}, kNoRotation, {3, 1}}, 0.3f, true}));
    EXPECT_EQ(map.infoDuck->pos, Vector2(0, -2.4f));
    EXPECT_EQ(map.dataGround->sizeBoxCollider, Vector2(8, 2));
    EXPECT_EQ(map.arrPointsArenaDisDrawable, (Points{{-2, 2}, {-1, 2}, {-1, 3}}));
    EXPECT_EQ(map.datacolliderArenaCheckDuck, (_DatacolliderArenaCheckDuck{{0, -1}, {2, 0.8f}}));
    EXPECT_EQ(map.dataAxises->at(0).posAxis, Vector2(0, 3));
    EXPECT_THAT(*map.dataAxises->at(0).dataSpline->posDotSpline, SizeIs(3));
    EXPECT_EQ(map.listPosAxisSingles, (Points{{2, 3}}));
}

TEST_F(LevelWriter, WhatIsAbsentIsNilButTheShapesAreAnEmptyList) {
    _DataMap map = Save(R"("cat": "OpenGift")", R"({"tag": "Cat"})");
    // The cat is the only object, so once its record is removed the rest must equal an empty map,
    // apart from the shapes, which are an empty list and not nil.
    map.dataCatOnMap.reset();
    EXPECT_EQ(map, _DataMap{.dataSplinesShapeInScene = std::vector<_DataSpline>{}});
    EXPECT_THAT(notes, Contains("<color=green> haven't Box_Map1 in the Scene</color>"));
}

TEST_F(LevelWriter, EachSaveNeedsASetUpAndSeesWhatBecameOfItsObjects) {
    EditingScene scene = Open(kFullScene);
    scene.writer().SetupResolver();
    // All three changes come after the set-up. The cat that is switched off and the box that is
    // removed drop out of the file, but the added axis is not picked up, so the list still has one
    // entry.
    scene.Find(_TagInGame::Cat)->SetActive(false);
    scene.Remove(*scene.Find(_TagInGame::BoxMap1));
    scene.Add(StockObject(_TagInGame::AxisSingle));
    scene.writer().DoSaveMap();
    scene.Find(_TagInGame::Cat)->SetActive(true);
    // The first save used up the set-up. The cat is on again, yet this call must leave the file as
    // it was, still without a cat.
    scene.writer().DoSaveMap();

    EXPECT_FALSE(LevelFile("7").dataCatOnMap);
    EXPECT_FALSE(LevelFile("7").infoBoxMap1s);
    EXPECT_THAT(*LevelFile("7").listPosAxisSingles, SizeIs(1));
}

TEST_F(LevelWriter, AnObjectIsWrittenOnlyInItsOwnKindOfLevel) {
    // The same two objects are saved under two kinds of cat, so only the kind decides whether the
    // donut is written.
    const std::string donut = R"({"tag": "Cat"}, {"tag": "Donut", "position": [1, 2]})";
    EXPECT_EQ(Save(R"("cat": "EatSomething")", donut).posDonut, (Points{{1, 2}}));
    EXPECT_FALSE(Save(R"("cat": "Rain")", donut).posDonut);

    const std::string bullDog = R"({"tag": "BullDog"})";
    EXPECT_TRUE(Save(R"("mainCharacter": "BullDog", "cat": "Cat_Pitbull")", bullDog).dataBullDogOnMap);
    EXPECT_THAT(errors, IsEmpty());
    // The dog is present but the cat type is not Cat_Pitbull, so the dog is dropped with an error
    // while the file is still written.
    EXPECT_FALSE(Save(R"("mainCharacter": "BullDog")", bullDog).dataBullDogOnMap);
    EXPECT_THAT(errors, ElementsAre("gameobject bullDog just only exist with type cat_pitbull"));

    const std::string thirsty = R"("mainCharacter": "ThirstyDog")";
    EXPECT_FALSE(Save(thirsty, R"({"tag": "BoxMilk"})").dataBoxMilk.value().isRight);
    // The flag runs opposite to the facing: a box that faces left is stored with `isRight` true.
    EXPECT_TRUE(Save(thirsty, R"({"tag": "BoxMilk", "facing": "left"})").dataBoxMilk.value().isRight);
    EXPECT_FALSE(Save(R"("cat": "Rain")", R"({"tag": "Cat"}, {"tag": "BoxMilk"})").dataBoxMilk);
    EXPECT_THAT(errors, ElementsAre("box milk have just only type main character is thirsty Dog"));

    Save(R"("cat": "Rain")", R"({"tag": "Cat"}, {"tag": "BullDog"}, {"tag": "ThirstyDog"})");
    EXPECT_THAT(errors, Contains("type main character incorrect"));
}

TEST_F(LevelWriter, AMissingDogOrMarkerIsLoggedAndSkipped) {
    // Save reads the level file back, so this also shows that a missing dog does not stop the rest
    // from being written.
    EXPECT_FALSE(Save(R"("mainCharacter": "BullDog", "cat": "Cat_Pitbull")", "").dataBullDogOnMap);
    EXPECT_THAT(errors, ElementsAre("can't find gameobject bulldog in the hierarchy"));

    EditingScene scene = Open(kFullScene);
    // The marker is looked up by its name, so renaming it is enough to make it missing.
    scene.finishMarker().name = "something else";
    scene.writer().GetPosFinishCat();
    EXPECT_THAT(errors.back(), HasSubstr("posFinishCat"));
}

TEST_F(LevelWriter, TheWatersRiseMustBeAboveZero) {
    std::string message;
    EXPECT_TRUE(_SaveMap::CheckValueDistance(0.01f, message));
    // Zero is the edge of the range and is itself refused.
    EXPECT_FALSE(_SaveMap::CheckValueDistance(0.0f, message));
    EXPECT_EQ(message, "this value can't less than or equale 0");
}

}  // namespace
}  // namespace inkpaw
