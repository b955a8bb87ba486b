/*
 * Asks the questions about files, at most one at a time, and hands the answers to the editor as
 * commands. `_question` holds the two that start here, opening and saving under a name. Those
 * about unsaved work and replacing a file are held by the workspace, and Show keeps them back
 * until `_question` is None. An action that needs unsaved work dropped first goes through
 * RequestDrop, and a successful save can confirm that drop.
 */
#include "tools/window/file_dialogs.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/look.hpp"
#include "tools/editor/editor.hpp"
#include "tools/save_map.hpp"
#include "tools/window/controls.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using controls::Note;

constexpr float kDialogWidth = 440.0f;
constexpr float kListHeight = 360.0f;

/// Shows a modal window for as long as `isAsked` holds.
template <class Contents>
void ShowModal(const char* title, bool isAsked, Contents contents) {
    // Opened only when not open yet, so a modal that stays asked for is not opened anew each
    // frame.
    if (isAsked && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({kDialogWidth, 0.0f});
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove)) return;
    // A modal whose question has been answered closes itself here, on the next frame that draws
    // it.
    isAsked ? contents() : ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

// Draws the button as well as testing it, so call it once per dialog, right after the item whose
// row it shares.
bool IsCancelled() {
    ImGui::SameLine();
    return ImGui::Button("Cancel") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
}

std::vector<std::string> ScenesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code, a folder that can't be opened gives an empty list where the plain
    // constructor would throw.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder, missing}) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

void FileDialogs::AskWhatToOpen() {
    // The folder is read once per question, not per frame, so a file added while the dialog is
    // open is not listed.
    _scenes = ScenesIn(_editor.workspace.scenesFolder());
    _name.clear();
    _question = Question::Open;
}

void FileDialogs::AskWhereToSave() {
    // Pads to two digits: level 7 suggests 07.json and level 123 suggests 123.json.
    _name = fmt::format("{:02}.json", _editor.scene().writer()._numMap);
    _question = Question::SaveAs;
}

void FileDialogs::Save() {
    const fs::path file = _editor.workspace.file();
    file.empty() ? AskWhereToSave() : SaveTo(file);
}

bool FileDialogs::isShowing() const {
    const Workspace& workspace = _editor.workspace;
    // Counts the workspace's questions too. The window relies on this to hold back shortcuts and
    // the game's input.
    return _question != Question::None || workspace.isAskingToDrop() || workspace.isAskingToReplace();
}

void FileDialogs::Show() {
    // One question at a time: a file to replace may come from the answer to unsaved work.
    const bool isAskingToReplace = _editor.workspace.isAskingToReplace() && _question == Question::None;
    const bool isAskingToDrop = _editor.workspace.isAskingToDrop() && _question == Question::None && !isAskingToReplace;
    ShowModal("Open a scene", _question == Question::Open, [this] { ShowOpen(); });
    ShowModal("Save the scene as", _question == Question::SaveAs, [this] { ShowSaveAs(); });
    ShowModal("Unsaved work", isAskingToDrop, [this] { ShowUnsavedWork(); });
    ShowModal("Replace a file", isAskingToReplace, [this] { ShowReplace(); });
}

void FileDialogs::ShowOpen() {
    Workspace& workspace = _editor.workspace;
    bool isChosen = false;
    Note("In " + workspace.scenesFolder().string());
    if (ImGui::BeginListBox("##scenes", {-FLT_MIN, kListHeight})) {
        for (const std::string& scene : _scenes) {
            if (!ImGui::Selectable(scene.c_str(), scene == _name, ImGuiSelectableFlags_AllowDoubleClick)) continue;
            _name = scene;
            // One click only puts the name into the field below; a double click also opens it.
            isChosen = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
        }
        ImGui::EndListBox();
    }
    // `|=` evaluates its right side even when a scene is already chosen, so the field and the
    // button are still drawn. A short-circuiting `||` would skip them for that frame.
    isChosen |= ImGui::InputText("File", &_name, ImGuiInputTextFlags_EnterReturnsTrue);
    isChosen |= ImGui::Button("Open");
    if (isChosen && !_name.empty()) {
        // The path is copied now, because the question about unsaved work may be answered many
        // frames later, when `_name` could hold something else.
        const auto open = [&workspace, file = chosenFile()] { workspace.Open(file); };
        _editor.Do([&workspace, open] { workspace.RequestDrop(open); });
        _question = Question::None;
    }
    if (IsCancelled()) _question = Question::None;
}

void FileDialogs::ShowSaveAs() {
    Note("In " + _editor.workspace.scenesFolder().string());
    const bool isEntered = ImGui::InputText("File", &_name, ImGuiInputTextFlags_EnterReturnsTrue);
    std::error_code unreadable;
    const bool isTaken = fs::is_regular_file(chosenFile(), unreadable);
    if (isTaken) Note("There is a file of that name already.", palette::kGinger);
    // Enter saves only under a free name; replacing a file takes a press of the button. The button
    // stands first in the condition so that it is drawn on every frame.
    if ((ImGui::Button(isTaken ? "Replace it" : "Save") || (isEntered && !isTaken)) && !_name.empty()) {
        SaveTo(chosenFile());
        _question = Question::None;
    }
    if (IsCancelled()) _question = Question::None;
}

void FileDialogs::ShowUnsavedWork() {
    Workspace& workspace = _editor.workspace;
    if (workspace.hasUnsavedScene()) {
        Note("The scene has changes that are not saved.", palette::kCream);
        // For a scene without a file this turns into the question where to save, and the one about
        // unsaved work waits behind it.
        if (ImGui::Button("Save the scene")) Save();
    } else {
        Note("The loader's record has changes that are not in its level file.", palette::kCream);
        if (ImGui::Button("Re-save the level")) {
            _editor.Do([&workspace] {
                // The drop goes ahead only if the level was written; otherwise the question stays.
                if (workspace.ResaveLevel()) workspace.ConfirmDrop();
            });
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Drop the changes")) _editor.Do([&workspace] { workspace.ConfirmDrop(); });
    if (IsCancelled()) workspace.CancelDrop();
}

void FileDialogs::ShowReplace() {
    Workspace& workspace = _editor.workspace;
    Note(workspace.fileToReplace().string() + " is there already, and this scene was not loaded from it.",
         palette::kCream);
    if (ImGui::Button("Replace it")) _editor.Do([&workspace] { workspace.ConfirmWrite(); });
    if (IsCancelled()) workspace.CancelWrite();
}

void FileDialogs::SaveTo(const fs::path& file) {
    _editor.Do([&workspace = _editor.workspace, file] {
        workspace.SaveAs(file);
        Log::Info("Saved " + file.string());
        // If the loader's record still has changes, the drop is not confirmed and ShowUnsavedWork
        // asks about the record next.
        if (!workspace.hasUnsavedWork()) workspace.ConfirmDrop();
    });
}

fs::path FileDialogs::chosenFile() const {
    // Joining an absolute path replaces the folder, so a full path is kept as typed. A name
    // without an extension gets one: 07 becomes 07.json.
    fs::path file = _editor.workspace.scenesFolder() / _name;
    return file.has_extension() ? file : file += ".json";
}

}  // namespace inkpaw
