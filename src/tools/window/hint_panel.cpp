/*
 * Draws the Hints tab, where a level's table of hints is filled, edited, written to a file and
 * previewed. The sections share the table of the scene's hint writer: rows are edited in place,
 * while capturing, loading and saving are handed to the editor as commands. Capturing drawn lines
 * needs play mode; adding a shape and previewing need it to be off.
 */
#include <fmt/format.h>

#include "data/file_asset.hpp"
#include "tools/editor/editor.hpp"
#include "tools/level_files.hpp"
#include "tools/load_hint_from_game_play.hpp"
#include "tools/save_map.hpp"
#include "tools/window/panels.hpp"
#include "tools/window/record_fields.hpp"

namespace inkpaw {
namespace {

using namespace controls;
using Row = _SaveLineHint::DataPosLineHint;

void ShowRow(Row& row) {
    ShowField("Index", row.indexList);
    Choice("Type", choices::kHints, row.typeLineHint);
    // The spot is offered for Circle rows only; a row changed to another type keeps its value
    // unseen.
    if (row.typeLineHint == _TypeLineHint::Circle) Pair("Spot", row.posHint);
    ShowField("Points", row.posLintHint);
}

void ShowTable(std::vector<Row>& table) {
    if (table.empty()) Note("No hints yet. Play the level, draw them, and capture them below.");
    for (std::size_t i = 0; i < table.size(); ++i) {
        // ImGui takes the ID from the part after ###, here row0 for the first row. The title can
        // change with the type or the point count without folding the row.
        const std::string title =
            fmt::format("{}: {}, {} points###row{}", i + 1, choices::NameIn(choices::kHints, table[i].typeLineHint),
                        table[i].posLintHint.size(), i);
        if (!ImGui::TreeNode(title.c_str())) continue;
        ShowRow(table[i]);
        // The contents trade places but the IDs belong to positions, so whether a row is folded
        // out does not move with it.
        if (ImGui::SmallButton("Move up") && i > 0) std::swap(table[i], table[i - 1]);
        ImGui::SameLine();
        // The row must not be used after this. The next row slides into its place and is passed
        // over for this one frame, and TreePop still has to close the node.
        if (ImGui::SmallButton("Remove")) table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
        ImGui::TreePop();
    }
    if (WideButton("Add a ball hint", "A Circle row; set its spot")) {
        // Rows count from 0, so the new row's index equals the size before it is added: 3 rows
        // give index 3.
        const auto index = static_cast<std::uint8_t>(table.size());
        table.push_back({index, {}, _TypeLineHint::Circle, _SaveLineHint::BallOutline()});
    }
}

void ShowSources(Editor& editor, _SaveLineHint& writer) {
    // Null outside play mode or when nothing is there to capture, and a null group also disables
    // the button below.
    const GameObject* group = editor.play ? editor.play->hintCapture().lineFacadeClone() : nullptr;
    ImGui::LabelText("Drawn lines", "%s", group ? group->name.c_str() : "only in play mode");
    if (WideButton("LoadArrayPointFromLineInScene", "Replaces the table by the lines that you have drawn", group)) {
        editor.Do([&editor, &writer] { writer._tableListDataPosLineHint = editor.play->CaptureHints(); });
    }
    // Offered only while the scene has no hint shape, so this button adds one at a time.
    if (WideButton("Add a hint shape", "A spline to shape by hand", !editor.play && !editor.scene().hintShape())) {
        editor.Do([&editor] {
            editor.manipulator.Select(&editor.scene().AddHintShape(editor.manipulator.Snapped(editor.viewCentre)));
        });
    }
    if (WideButton("DoLoadLineHintToTable", "Adds the hint shape's points as a row")) {
        editor.Do([&writer] { writer.DoLoadLineHintToTable(); });
    }
}

void ShowSaving(Editor& editor, _SaveLineHint& writer) {
    const std::string usual = fmt::format("this level is {}", editor.scene().writer()._numMap);
    ImGui::InputTextWithHint("File number", usual.c_str(), &writer._numLineHint);
    if (!WideButton("SaveDataLineHint", "Writes the table as that hint file")) return;
    editor.Do([&workspace = editor.workspace] { workspace.SaveHintFile(); });
}

}  // namespace

void HintPanel::Show(Editor& editor) {
    _SaveLineHint& writer = editor.scene().hintWriter();
    Heading("Hint table");
    ShowTable(writer._tableListDataPosLineHint);
    Heading("Fill the table");
    ShowSources(editor, writer);
    Heading("Write the hint file");
    ShowSaving(editor, writer);
    Heading("Preview");
    ShowPreviews(editor);
}

void HintPanel::ShowPreviews(Editor& editor) {
    // Lasts to the end of the method, so every preview control is greyed out in play mode.
    const EnabledIf editing{!editor.play};
    _SaveLineHint& writer = editor.scene().hintWriter();
    if (WideButton("CreateLintHintTestInEditor", "Shows the table's hints in the scene")) {
        editor.Do([&writer] { writer.CreateLintHintTestInEditor(); });
    }
    Index("Hint file", _previewNumber);
    if (WideButton("LoadDataLineHintFromeFile", "Shows that file's hints in the scene")) {
        // The path is built at the press and copied into the command, so it stands for the number
        // shown at that moment.
        const FileAsset file{HintFilePath(editor.workspace.dataFolder(), std::to_string(_previewNumber))};
        editor.Do([&writer, file] { writer.LoadDataLineHintFromeFile(file); });
    }
    if (writer._dataLineHint) ShowField("The file's record", writer._dataLineHint);
    if (WideButton("Clear the previews", "The table stays")) {
        editor.Do([&editor] { editor.scene().ClearHintPreviews(); });
    }
}

}  // namespace inkpaw
