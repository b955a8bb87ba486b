/*
 * Drives the editor as a designer would, with mouse drags and workspace requests, and checks the
 * scene, the files and the played game that result. The fixture holds one Editor, and its helpers
 * act through that editor's manipulator or its running play. The helpers that step the game need
 * Play to have been called first. Expected positions follow from the drags, so a changed start
 * point changes the numbers checked after it.
 */
#include "tools/editor/editor.hpp"

#include <sstream>

#include "app/game_scene.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene.hpp"
#include "tools/editor/object_edits.hpp"
#include "tools/save_map.hpp"
#include "tools/scene_export.hpp"
#include "tools/workbench.hpp"
#include "world/spline_record.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {
namespace {

using namespace testing;
using Points = std::vector<Vector2>;

class Designer : public Workbench {
protected:
    void Drag(Vector2 from, Vector2 to) {
        mouse.Press(editor.scene(), from);
        mouse.Drag(to);
        mouse.Release();
    }

    void Click(Vector2 point) { Drag(point, point); }
    SceneObject Selected() const { return Describe(*mouse.selected()); }

    // The kind must be among the current grips, since the search result is dereferenced as it is;
    // the first match wins.
    Vector2 GripOf(Grip::Kind kind) const {
        const std::vector<Grip> grips = mouse.Grips();
        return std::ranges::find(grips, kind, &Grip::kind)->position;
    }

    void Play() { editor.StartPlaying(std::make_unique<SilentAudioDevice>()); }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) editor.play->engine().Step({});
    }

    // Holds the pointer down for 36 frames, 12 on each of three sides, then lets go and waits 60
    // more. The path stops just short of closing, near its first corner.
    void DrawTriangle(Vector2 corner) {
        constexpr int kSteps = 12;
        Engine& engine = editor.play->engine();
        const Points path{corner, corner + Vector2{0.8f, 0}, corner + Vector2{0.4f, 0.8f},
                          corner + Vector2{0.1f, 0.2f}};
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            for (int step = 0; step < kSteps; ++step) {
                const Vector2 point = glm::mix(path[i], path[i + 1], static_cast<float>(step) / kSteps);
                engine.Step({engine.scene().FindOfType<Camera>()->WorldToScreenPoint(point), true});
            }
        }
        RunFrames(60);
    }

    Editor editor{assets, data, [](Engine& engine, const _FileMap& levels, const _FileLineHint& hints) -> Container& {
                      return AssembleGame(engine, {levels, hints});
                  }};
    Workspace& workspace = editor.workspace;
    Manipulator& mouse = editor.manipulator;
};

TEST_F(Designer, PicksTheSmallestObjectAndMovesTurnsAndDeletesIt) {
    editor.AddObject(_TagInGame::WoodMap1);
    editor.AddObject(_TagInGame::Water);
    // Grabbed off its centre and dragged by (1.02, 2.01), the wood lands on a rounded (1, 2).
    Drag({0.5f, 0}, {1.52f, 2.01f});
    EXPECT_EQ(Selected(), StockObject(_TagInGame::WoodMap1, {1, 2}));

    // (0, 2) lies straight to the left of the centre at (1, 2), a quarter turn from upright.
    Drag(GripOf(Grip::Kind::Turn), {0, 2});
    EXPECT_EQ(Selected().rotation, 90.0f);

    mouse.DeleteSelection(editor.scene());
    EXPECT_EQ(mouse.selected(), nullptr);
    EXPECT_EQ(editor.scene().Find(_TagInGame::WoodMap1), nullptr);
}

TEST_F(Designer, ResizesABoxAboutItsOppositeCorner) {
    editor.AddObject(_TagInGame::ArenaCheckPlayer);
    // The lower left corner stays at (-0.5, -0.5), so the size becomes 1.5 + 0.5 by 0.1 + 0.5, and
    // the centre moves to halfway between the corners.
    Drag({0.5f, 0.5f}, {1.5f, 0.1f});
    EXPECT_EQ(Selected().size, Vector2(2, 0.6f));
    EXPECT_EQ(Selected().position, Vector2(0.5f, -0.2f));
}

TEST_F(Designer, ReshapesAnOutlineAndItsBordersFollowUnlessForced) {
    editor.AddObject(_TagInGame::Shape);
    SceneObject shape = Selected();
    shape.points[0].spriteIndex = kBorderUp;
    Apply(shape, *mouse.selected());

    // Dragging the middle of the top edge inserts a new point there. In the borders, the first
    // entry keeps the value forced above, and the other four are worked out from the new outline.
    Drag({0, 0.5f}, {0.9f, 2});
    EXPECT_EQ(PositionsOf(Selected().points), (Points{{-1, -0.5f}, {-1, 0.5f}, {0.9f, 2}, {1, 0.5f}, {1, -0.5f}}));
    EXPECT_EQ(ToDataSpline(Selected().points).listSpriteDots, (std::vector<std::uint8_t>{0, 0, 1, 1, 1}));

    shape = Selected();
    SetTangentMode(shape, 2, ShapeTangentMode::Continuous);
    Apply(shape, *mouse.selected());
    // The right handle is pulled to 1 above its point. The left one faces the other way but has a
    // length of 0.4, not 1.
    Drag(GripOf(Grip::Kind::RightTangent), {0.9f, 3});
    EXPECT_EQ(Selected().points[2].leftTangent, Vector3(0, -0.4f, 0));

    // Five points allow two deletions; the third is refused, as an outline keeps at least three.
    for (int i = 0; i < 3; ++i) {
        Click(GripOf(Grip::Kind::Point));
        mouse.DeleteSelection(editor.scene());
    }
    EXPECT_THAT(Selected().points, SizeIs(3));
}

// The level file keeps no place for the area, so moving its object would not move it in the game.
TEST_F(Designer, MovesTheNoDrawAreaByItsPoints) {
    editor.AddObject(_TagInGame::ArenaDisableDraw);
    // A drag by (1, 2) shifts the first point from (-1, -0.5) to (0, 1.5) and leaves the object at
    // the origin.
    Drag({-0.5f, 0}, {0.5f, 2});
    EXPECT_EQ(mouse.selected()->transform().position(), Vector2{});
    EXPECT_EQ(Selected().points[0].position, Vector2(0, 1.5f));
}

TEST_F(Designer, IsAskedBeforeUnsavedWorkIsDropped) {
    // The request runs at once when nothing is unsaved, and otherwise waits for ConfirmDrop.
    const auto startAfresh = [&] { workspace.RequestDrop([&] { workspace.New(); }); };
    editor.AddObject(_TagInGame::Duck);
    startAfresh();
    EXPECT_TRUE(workspace.isAskingToDrop());
    workspace.CancelDrop();
    EXPECT_NE(editor.scene().Find(_TagInGame::Duck), nullptr);

    workspace.SaveAs(folder.path() / "00.json");
    startAfresh();
    EXPECT_EQ(editor.scene().Find(_TagInGame::Duck), nullptr);

    editor.scene().hintWriter()._tableListDataPosLineHint.emplace_back();
    startAfresh();
    EXPECT_TRUE(workspace.hasUnsavedWork());
    workspace.ConfirmDrop();
    EXPECT_FALSE(workspace.hasUnsavedWork());
}

TEST_F(Designer, StartsANewSceneOnAFreeNumberAndAsksBeforeItReplacesAnotherScenesFiles) {
    const std::filesystem::path levelZero = workspace.scenesFolder() / "00.json";
    Write(levelZero, R"({"number": 0, "objects": [{"tag": "Cat"}], "hints": [{"points": [[0, 0], [1, 0], [1, 1]]}]})");
    std::ostringstream report;
    ASSERT_TRUE(ExportScene(levelZero, assets, data, report)) << report.str();
    Write(workspace.scenesFolder() / "samples/first.json", R"({"number": 1, "objects": []})");
    const Bytes level = ReadFile(LevelFilePath(data, "0"));
    const Bytes hint = ReadFile(HintFilePath(data, "0"));

    workspace.New();
    _SaveMap& writer = editor.scene().writer();
    // 0 and 1 are taken, the latter by a scene in a subfolder, so 2 is the first free number.
    ASSERT_EQ(writer._numMap, 2);
    for (int save = 0; save < 2; ++save) {
        writer.SetupResolver();
        workspace.SaveLevelFile();
        EXPECT_FALSE(workspace.isAskingToReplace()) << "its own file, new or written before";
    }
    // Under number 0 the scene would overwrite a file that another scene made, so the write is
    // held back until it is confirmed or cancelled.
    writer._numMap = 0;
    writer.SetupResolver();
    workspace.SaveLevelFile();
    EXPECT_EQ(workspace.fileToReplace(), LevelFilePath(data, "0"));
    workspace.CancelWrite();

    editor.scene().hintWriter()._numLineHint = "0";
    workspace.SaveHintFile();
    EXPECT_EQ(workspace.fileToReplace(), HintFilePath(data, "0"));
    workspace.ConfirmWrite();
    EXPECT_FALSE(workspace.isAskingToReplace());
    EXPECT_EQ(ReadFile(LevelFilePath(data, "0")), level);
    EXPECT_NE(ReadFile(HintFilePath(data, "0")), hint);

    workspace.Open(levelZero);
    editor.scene().writer().SetupResolver();
    workspace.SaveLevelFile();
    EXPECT_FALSE(workspace.isAskingToReplace()) << "the scene that the file came from";
    EXPECT_EQ(ReadFile(LevelFilePath(data, "0")), level);
}

TEST_F(Designer, KeepsTheSceneWhenAnotherCannotBeOpened) {
    editor.AddObject(_TagInGame::Duck);
    Write(folder.path() / "bad.json", "{");
    // The failure happens inside a queued command, so it ends up in the log instead of leaving the
    // test.
    editor.Do([&] { workspace.Open(folder.path() / "bad.json"); });
    editor.RunCommands();

    EXPECT_THAT(editor.log.back().text, HasSubstr("bad.json: parse error"));
    EXPECT_EQ(Selected().tag, _TagInGame::Duck);
    EXPECT_TRUE(workspace.file().empty());
}

TEST_F(Designer, CapturesOneHintForEachLineWhereItWasDrawn) {
    Write(folder.path() / "02.json", R"({"number": 2, "cat": "Rain", "objects": [
        {"tag": "Cat", "position": [-2.3, -2.4]}, {"tag": "Ground", "position": [0, -4], "size": [9, 2]}]})");
    workspace.Open(folder.path() / "02.json");
    // The second round shows that a new play starts without the first one's lines: three hints
    // again, not six.
    for (int round = 0; round < 2; ++round) {
        Play();
        RunFrames(180);
        const Points corners{{-1.2f, 1}, {0, 1}, {1.2f, 1}};
        for (const Vector2 corner : corners) DrawTriangle(corner);

        const auto table = editor.play->CaptureHints();
        ASSERT_THAT(table, SizeIs(3));
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Compares with where the stroke began, although the shape has had time to fall since.
            EXPECT_LT(glm::distance(table[i].posLintHint.at(0), corners[i]), 0.1f);
        }
    }
}

TEST_F(Designer, PlaysTheThirstyDogSample) {
    workspace.Open(SourceDir() / "levels/samples/thirsty-dog.json");
    Play();
    RunFrames(600);
    EXPECT_NE(editor.play->engine().scene().FindOfType<_ThirstyDog>(), nullptr);
    // Faults are counted by a service, so a play that runs to its end can still fail here.
    EXPECT_EQ(editor.play->engine().services().Resolve<Faults>().count(), 0);
}

}  // namespace
}  // namespace inkpaw
