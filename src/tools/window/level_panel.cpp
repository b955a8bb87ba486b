/*
 * Draws the Level tab, which edits the level writer's settings and runs its steps towards a level
 * file. Settings are written straight into the writer, while the buttons hand their work to the
 * editor as commands. SetupResolver comes before saving, because the save button is enabled only
 * while the writer is set up.
 */
#include "core/look.hpp"
#include "tools/editor/editor.hpp"
#include "tools/save_map.hpp"
#include "tools/window/controls.hpp"
#include "tools/window/panels.hpp"

namespace inkpaw {
namespace {

using namespace controls;

void ShowWaterSettings(_SaveMap& writer) {
    if (!ImGui::BeginTabBar("settings")) return;
    if (ImGui::BeginTabItem("Para_water")) {
        // Without water the settings stay visible but can't be changed.
        const EnabledIf hasWater{writer.hasWaterSettings()};
        ImGui::Checkbox("Keep the water's width", &writer._isScaleWater);
        Number("Rise to win", writer._distanceWaterFinish);
        // Checked on every frame, so the message follows the value as it is dragged. It only
        // informs: the value is kept and the save button does not depend on it.
        if (std::string error; !_SaveMap::CheckValueDistance(writer._distanceWaterFinish, error)) {
            Note(error, palette::kCoral);
        }
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

void ShowButtons(Editor& editor, _SaveMap& writer) {
    if (WideButton("SetupResolver", "Takes the objects that are switched on, and allows one save")) {
        editor.Do([&writer] { writer.SetupResolver(); });
    }
    if (WideButton("GetPosFinishCat", "Reads the finish marker", writer.hasFinishMarker())) {
        editor.Do([&writer] { writer.GetPosFinishCat(); });
    }
    if (WideButton("Do Save Map, don't forget change num map", "Writes the level file", writer.isSetup())) {
        editor.Do([&workspace = editor.workspace] { workspace.SaveLevelFile(); });
    }
}

}  // namespace

void ShowLevelWriter(Editor& editor) {
    _SaveMap& writer = editor.scene().writer();
    Heading("Level");
    ImGui::InputText("Idea", &editor.scene().idea);
    Index("Number", writer._numMap);
    Choice("Main character", choices::kMainCharacters, writer._typeMainCharacter);
    Choice("Cat kind", choices::kCats, writer._typeCat);
    Choice("Theme", choices::kThemes, writer._typeThemeTexture);
    ImGui::Spacing();
    ShowWaterSettings(writer);

    Heading("Write the level file");
    ImGui::LabelText("Cat's finish", "%.3f, %.3f", writer._posFinishCat.x, writer._posFinishCat.y);
    ShowButtons(editor, writer);
    const Vector2 marker = editor.scene().finishMarker().transform().position();
    // Compared exactly, so moving the marker even slightly after it was read brings up the note.
    if (writer.hasFinishMarker() && writer._posFinishCat != marker) {
        Note("The finish marker stands elsewhere. GetPosFinishCat reads it.", palette::kGinger);
    }
}

}  // namespace inkpaw
