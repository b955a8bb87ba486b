/*
 * Drives the editor's real ImGui window without a screen, pressing controls by their labels and
 * then checking the scene, the log and the files. Press finds the pane, works out the control's
 * id, activates it and runs a few frames so that the result can take effect. The first test is one
 * long walk in which each step relies on the state left by those before it. The second covers the
 * question asked before a level file is replaced.
 */
#include "tools/window/editor_window.hpp"

#include <sstream>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/game_scene.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "tools/editor/editor.hpp"
#include "tools/load_map_in_editor.hpp"
#include "tools/save_map.hpp"
#include "tools/scene_export.hpp"
#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

using namespace testing;

// ImGui names a child window after its parent and adds an id at the end, which is why panes are
// matched by the start of their names.
constexpr std::string_view kOpenTab = "inspector/contents";

/// The real window, off screen. Controls are pressed by their labels, so the layout may change.
class EditorWindowTest : public Workbench {
protected:
    void RunFrames() {
        // ActivateItem only leaves a request that a later frame takes up, and a dialog it opens
        // needs a further frame to appear, so a single frame is not enough.
        for (int i = 0; i < 3; ++i) window.RunFrame(1);
    }

    /// `labels` leads to the control, from the outside in. `pane` is the start of its ImGui window's name.
    void Press(std::string_view pane, std::initializer_list<const char*> labels) {
        RunFrames();
        for (const ImGuiWindow* candidate : ImGui::GetCurrentContext()->Windows) {
            // ImGui keeps windows that are no longer shown in its list, so those must be passed
            // over.
            if (!candidate->Active || !std::string_view{candidate->Name}.starts_with(pane)) continue;
            ImGuiID id = candidate->ID;
            // This repeats how ImGui builds ids: each label is hashed with the id of what encloses
            // it as the seed. In a label such as "###row2" the hash starts over at the marks, so
            // any text shown before them does not matter.
            for (const char* label : labels) id = ImHashStr(label, 0, id);
            ImGui::ActivateItem(id);
            return RunFrames();
        }
        // This is reached only if no pane matches. A wrong label under a pane that is showing is
        // not noticed here and only shows in the test's later checks.
        FAIL() << pane << " is not showing";
    }

    void OpenTab(const char* name) { Press("inspector", {"tools", name}); }
    void Press(const char* label) { Press(kOpenTab, {label}); }

    // Members are built from top to bottom and destroyed in reverse, so the driver outlives the
    // editor and the editor outlives the window that uses it.
    GlWindow offscreenDriver = GlWindow::Offscreen();
    Editor editor{assets, data, [](Engine& engine, const _FileMap& levels, const _FileLineHint& hints) -> Container& {
                      return AssembleGame(engine, {levels, hints});
                  }};
    EditorWindow window{editor};
};

TEST_F(EditorWindowTest, ADesignerGoesThroughEveryTab) {
    Write(folder.path() / "07.json", kFullScene);
    editor.workspace.Open(folder.path() / "07.json");
    editor.manipulator.Select(editor.scene().Find(_TagInGame::Ground));
    Press("Delete object");
    EXPECT_EQ(editor.scene().Find(_TagInGame::Ground), nullptr);

    OpenTab("Level");
    Press("Do Save Map, don't forget change num map");
    EXPECT_FALSE(std::filesystem::exists(data)) << "the button waits for a set-up";
    Press("SetupResolver");
    Press("Do Save Map, don't forget change num map");
    EXPECT_EQ(LevelFile("7").typeThemeTexture, _TypeThemeTexture::Park);

    OpenTab("Hints");
    // The scene starts with two hints. The new shape is loaded as a third row, which is "###row2"
    // when counted from zero.
    for (const char* button : {"Add a hint shape", "DoLoadLineHintToTable", "###row2", "CreateLintHintTestInEditor"}) {
        Press(button);
    }
    EXPECT_THAT(editor.scene().hintWriter()._tableListDataPosLineHint, SizeIs(3));

    OpenTab("Debug");
    Press("AAAAAA");
    EXPECT_EQ(editor.log.back().text, "Shape");

    editor.StartPlaying(std::make_unique<SilentAudioDevice>());
    RunFrames();
    EXPECT_EQ(editor.play->engine().services().Resolve<Faults>().count(), 0);
    Press("tool bar", {"Stop (F5)"});
    ASSERT_FALSE(editor.play);

    OpenTab("Loader");
    // The added hint is not saved yet, so this press brings up the question. Saving from the
    // dialog must put all three hints into the scene file.
    Press("SetupResolver");
    Press("Unsaved work", {"Save the scene"});
    EXPECT_THAT(ReadSceneFile(folder.path() / "07.json").hints, SizeIs(3));
    // The catalog lists the level file saved earlier in this test, which gives LoadMap something
    // to load.
    Write(data / "level-catalog.json", R"([["Resources/fileMapFixing/7.bytes"]])");
    Press("LoadMap");
    Press("ShowDataCat");
    // The theme is set directly on the loader, so that the level has unsaved work when New is
    // pressed.
    editor.scene().loader()._typeThemeTexture = _TypeThemeTexture::Kitchen;
    Press("tool bar", {"New"});
    Press("Unsaved work", {"Re-save the level"});
    EXPECT_EQ(LevelFile("7").typeThemeTexture, _TypeThemeTexture::Kitchen);
    // After the re-save the dialog goes on with New, and the new scene's loader holds no map.
    EXPECT_FALSE(editor.scene().loader().dataMap());
    // One warning or error at any point of the walk would fail this.
    EXPECT_THAT(editor.log, Each(Field(&LogText::level, LogLevel::Info)));
}

TEST_F(EditorWindowTest, ANewSceneAsksBeforeItWritesOverTheLevelOfAnother) {
    const std::filesystem::path scene = editor.workspace.scenesFolder() / "00.json";
    std::string text{kFullScene};
    // The first "7," in the text is the level number, and only the digit is replaced, so the scene
    // becomes level 0.
    Write(scene, text.replace(text.find("7,"), 1, "0"));
    std::ostringstream report;
    ASSERT_TRUE(ExportScene(scene, assets, data, report)) << report.str();
    const Bytes level = ReadFile(LevelFilePath(data, "0"));

    Press("tool bar", {"New"});
    // Number 0 belongs to the scene in the folder, so the new scene gets 1. Setting it back to 0
    // below forces the clash.
    EXPECT_EQ(editor.scene().writer()._numMap, 1);
    editor.scene().writer()._numMap = 0;
    OpenTab("Level");
    Press("SetupResolver");
    Press("Do Save Map, don't forget change num map");
    Press("Replace a file", {"Cancel"});
    EXPECT_EQ(ReadFile(LevelFilePath(data, "0")), level);
    // Cancelling did not use up the set-up, so the button works again without another press of
    // SetupResolver, and it asks again.
    Press("Do Save Map, don't forget change num map");
    Press("Replace a file", {"Replace it"});
    EXPECT_NE(ReadFile(LevelFilePath(data, "0")), level);
    EXPECT_FALSE(editor.workspace.isAskingToReplace());
}

}  // namespace
}  // namespace inkpaw
