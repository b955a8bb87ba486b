#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace inkpaw {

class Editor;

/// The questions about files: which scene to open, where to save, whether to drop unsaved work, and whether to replace
/// a level or hint file of another scene.
class FileDialogs {
public:
    explicit FileDialogs(Editor& editor) : _editor(editor) {}

    void AskWhatToOpen();
    void AskWhereToSave();
    /// Asks where, unless the scene has a file.
    void Save();

    bool isShowing() const;
    void Show();

private:
    enum class Question : std::uint8_t { None, Open, SaveAs };

    void ShowOpen();
    void ShowSaveAs();
    void ShowUnsavedWork();
    void ShowReplace();
    void SaveTo(const std::filesystem::path& file);
    /// The typed name; one that is not absolute lies in the scenes' folder.
    std::filesystem::path chosenFile() const;

    Editor& _editor;
    Question _question = Question::None;
    std::string _name;
    std::vector<std::string> _scenes;
};

}  // namespace inkpaw
