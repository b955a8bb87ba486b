/*
 * Checks the way from level bytes through the loader into an editing scene, and back into a level
 * file. The fixture gives the loader one file and loads it through a workspace. The tests then
 * compare the result from two sides: the file that a re-save writes, and the records derived from
 * the scene. `full` is built anew for each test, so tests edit it in place to describe what they
 * expect. The last tests cover scenes that lack objects and bytes that are damaged.
 */
#include "tools/load_map_in_editor.hpp"

#include <cmath>

#include "support/levels.hpp"
#include "tools/editor/workspace.hpp"
#include "tools/scene_export.hpp"
#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

using namespace testing;

class LevelLoader : public Workbench {
protected:
    /// Loads the bytes as the single file "12".
    void Load(const Bytes& file) {
        workspace.SetUpLoader();
        loader()._isLoadSingleFile = true;
        loader()._singleFileMap.emplace("12", file);
        // The 0 does not choose the level here. The single file is loaded, and a re-save goes to
        // "12", the name given with the bytes.
        workspace.LoadLevel(0);
    }

    _LoadMapInEditor& loader() const { return workspace.scene().loader(); }
    _DataMap SceneRecord() { return RecordsOfScene(workspace.scene().ToDescription(), assets).map; }

    Workspace workspace{assets, data};
    _DataMap full = RecordsOfScene(ParseScene(kFullScene), assets).map;
};

TEST_F(LevelLoader, AnUneditedLevelComesBackTheSameFromTheRecordAndFromTheScene) {
    _DataMap milk = levels::ThirstyDog().map;
    milk.dataBoxMilk->isRight = true;
    // One workspace loads all four levels in turn, so an object left over from the level before
    // would show up in the scene comparison.
    for (_DataMap level : {full, levels::DonutRamp().map, levels::BullDogOnASeesaw().map, milk}) {
        Load(ToFileBytes(level));
        EXPECT_FALSE(workspace.hasUnsavedWork());
        workspace.ResaveLevel();
        EXPECT_EQ(LevelFile("12"), level);

        // An export of the scene writes an empty list when there are no shapes, while the re-saved
        // file above must keep nil. The expected value is therefore changed only between the two
        // comparisons.
        if (!level.dataSplinesShapeInScene) level.dataSplinesShapeInScene.emplace();
        EXPECT_EQ(SceneRecord(), level);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LevelLoader, ALevelOfTheCatalogIsResavedUnderItsOwnNumber) {
    // Thirteen entries make 12 the last valid index and 13 the first one past the end. Only the
    // last entry holds `full`, so loading a wrong entry would fail the comparison below.
    std::vector<FileAsset> files(13, FileAsset{"0", ToFileBytes(levels::Floor().map)});
    files.back() = {"12", ToFileBytes(full)};
    workspace.SetUpLoader();
    loader()._fileMap = _FileMap::Of(files);
    EXPECT_THAT([&] { loader().LoadMap(13); }, FailsWith("no level 13"));
    loader().LoadMap(12);
    // A finished load uses up the set-up, yet the re-save that follows needs no new one.
    EXPECT_FALSE(loader().isSetup());

    loader().ResaveDataMap();
    EXPECT_EQ(LevelFile("12"), full);
    EXPECT_FALSE(std::filesystem::exists(LevelFilePath(data, "28")));
}

TEST_F(LevelLoader, AsksBeforeItResavesAFileFromElsewhereOverTheLevelOfItsNumber) {
    // The file name gives the number 12, but the folder is not the data folder, so a re-save would
    // land on a different file from the one loaded.
    const std::filesystem::path elsewhere = folder.path() / "old/12.bytes";
    const Bytes shipped = ToFileBytes(levels::Floor().map);
    WriteFileAtomically(elsewhere, ToFileBytes(full));
    WriteFileAtomically(LevelFilePath(data, "12"), shipped);
    workspace.SetUpLoader();
    loader()._isLoadSingleFile = true;
    loader()._singleFileMap.emplace(elsewhere);
    workspace.LoadLevel(0);

    // The re-save returns false and only remembers its target. The shipped bytes stay as they are
    // until ConfirmWrite.
    EXPECT_FALSE(workspace.ResaveLevel());
    EXPECT_EQ(workspace.fileToReplace(), LevelFilePath(data, "12"));
    EXPECT_EQ(ReadFile(LevelFilePath(data, "12")), shipped);
    workspace.ConfirmWrite();
    EXPECT_EQ(LevelFile("12"), full);
}

TEST_F(LevelLoader, EditsInTheViewsReachTheSceneAndTheFileUnlessTheElementIsNil) {
    // With the water nil, the edit of `_dataWater` below must reach neither the scene nor the
    // file. The wood and duck edits are repeated on `full`, but the water edit is not.
    full.dataWater.reset();
    Load(ToFileBytes(full));
    EXPECT_TRUE(loader()._isShowDataListWood);
    EXPECT_FALSE(loader()._isShowDataWater);
    loader()._dataWater->isScale = true;
    loader()._listDataWood->pop_back();
    loader()._dataDuck->pos = {1, 1};
    full.infowoodMap1s->pop_back();
    full.infoDuck->pos = {1, 1};

    // Reloading carries the edited views into the scene but writes no file, so the work still
    // counts as unsaved.
    workspace.ReloadLevel();
    EXPECT_EQ(SceneRecord(), full);
    EXPECT_TRUE(workspace.hasUnsavedWork());

    // The theme changes after the reload, so the re-save has to take it from the loader's views
    // and not from what the reload left behind.
    full.typeThemeTexture = loader()._typeThemeTexture = _TypeThemeTexture::Kitchen;
    workspace.ResaveLevel();
    EXPECT_EQ(LevelFile("12"), full);
    EXPECT_FALSE(workspace.hasUnsavedWork());
}

TEST_F(LevelLoader, WhatTheSceneLacksIsLoggedAndSkipped) {
    EditingScene scene = Open(R"({"number": 0, "objects": [{"tag": "Duck"}]})");
    scene.finishMarker().name = "something else";
    scene.loader()._isLoadSingleFile = true;
    // The three levels need different things from the scene, which is how the cat, bull dog and
    // thirsty dog errors can all appear in one log.
    for (const _DataMap& level : {full, levels::ThirstyDog().map, levels::DonutRamp().map}) {
        scene.loader()._singleFileMap.emplace("1", ToFileBytes(level));
        scene.loader().SetupResolver();
        scene.loader().LoadMap(0);
    }
    // The duck is in the scene, so it still takes its position although the load misses so much
    // else.
    EXPECT_EQ(scene.Find(_TagInGame::Duck)->transform().position(), full.infoDuck->pos);
    EXPECT_THAT(notes,
                Contains("<color=red> Can't find Water in the scene, ensure the Water are in the scene</color>"));
    EXPECT_THAT(notes, Contains(HasSubstr("Can't find posFinishCat")));
    EXPECT_THAT(errors,
                IsSupersetOf({"can't find cat", "can't find bull dog", "gameobject ThirstyDog not found or inactive"}));
}

TEST_F(LevelLoader, ADamagedFileChangesNothing) {
    Bytes cut = ToFileBytes(full);
    cut.resize(cut.size() / 2);
    _DataMap shortList = full;
    // One list of the spline becomes shorter than it was. The bytes still decode as a record, so
    // only a check of the contents can refuse them.
    shortList.dataAxises->front().dataSpline->heightDotSpline->pop_back();
    _DataMap notANumber = full;
    notANumber.infoDuck->pos.x = std::nanf("");
    _DataMap endless = full;
    endless.infowoodMap1s->back().pos.y = INFINITY;

    // The last file is whole but holds a hint record instead of a level, and it must be refused
    // with the same message.
    for (const Bytes& file :
         {cut, ToFileBytes(shortList), ToFileBytes(notANumber), ToFileBytes(endless), ToFileBytes(_DataLineHint{})}) {
        EXPECT_THAT([&] { Load(file); }, FailsWith("level file 12 is damaged"));
        EXPECT_FALSE(workspace.hasUnsavedWork());
        EXPECT_FALSE(workspace.ResaveLevel());
    }
    // The fixture never creates the data folder, so its absence shows that no attempt wrote
    // anything.
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
}  // namespace inkpaw
