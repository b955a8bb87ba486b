#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "tools/editing_scene.hpp"

namespace inkpaw {

/// The scene that is open in the editor, its file, and whether it holds work that is not saved. What fails throws
/// `std::runtime_error` and changes nothing.
class Workspace {
public:
    /// Starts with a new scene.
    Workspace(Assets& assets, std::filesystem::path dataFolder);

    Assets& assets() const { return _assets; }
    const std::filesystem::path& dataFolder() const { return _dataFolder; }
    /// Where scenes are kept: `levels`, beside the data folder.
    std::filesystem::path scenesFolder() const;

    EditingScene& scene() const { return *_scene; }
    /// Empty for a scene that has never been saved.
    const std::filesystem::path& file() const { return _file; }
    bool hasUnsavedScene() const { return SceneText() != _savedText; }
    /// The loader's record has edits that only a re-save keeps.
    bool hasUnsavedRecord() const { return LoadedRecord() != _savedRecord; }
    bool hasUnsavedWork() const { return hasUnsavedScene() || hasUnsavedRecord(); }

    /// A new scene takes the lowest number that no level file, hint file or scene in the scenes' folder has.
    void New();
    void Open(const std::filesystem::path& file);
    void SaveAs(const std::filesystem::path& file);

    /// The writers' buttons. Each waits for `ConfirmWrite` before it replaces a level or hint file that the scene was
    /// not loaded from and has not written before.
    void SaveLevelFile();
    void SaveHintFile();
    /// The file that waits to be replaced; empty when there is none.
    const std::filesystem::path& fileToReplace() const { return _pendingWrite.file; }
    bool isAskingToReplace() const { return static_cast<bool>(_pendingWrite.write); }
    /// Writes the file, then goes on with a drop that waited for it.
    void ConfirmWrite();
    void CancelWrite() { _pendingWrite = {}; }

    /// Runs an action that drops the scene: at once, or after `ConfirmDrop` when there is unsaved work.
    void RequestDrop(std::function<void()> action);
    bool isAskingToDrop() const { return static_cast<bool>(_pendingDrop); }
    void ConfirmDrop();
    void CancelDrop() { _pendingDrop = nullptr; }

    /// The level loader's buttons. It is set up in a new scene that holds an object of every kind, and what it loads
    /// goes into the level writer's settings too, so that the level can be played and saved as a scene.
    void SetUpLoader();
    void LoadLevel(int number);
    void ReloadLevel();
    /// Returns whether it wrote the level file: not when it failed, nor while it waits for `ConfirmWrite`.
    bool ResaveLevel();

private:
    struct PendingWrite {
        std::filesystem::path file;
        std::function<void()> write;
    };

    void Replace(const SceneDescription& description, std::filesystem::path file);
    int NextFreeNumber() const;
    /// Whether `write` may write `file` now. If not, it waits for `ConfirmWrite`.
    bool MayWrite(const std::filesystem::path& file, std::function<void()> write);
    void AdoptLoadedLevel();
    std::string SceneText() const;
    /// The loader's record as a re-save would write it.
    std::optional<_DataMap> LoadedRecord() const;

    Assets& _assets;
    std::filesystem::path _dataFolder;
    std::unique_ptr<EditingScene> _scene;
    std::filesystem::path _file;
    std::string _savedText;
    std::optional<_DataMap> _savedRecord;
    std::function<void()> _pendingDrop;
    /// Those that the scene came from or has written, which it replaces without asking.
    std::set<std::filesystem::path> _ownFiles;
    PendingWrite _pendingWrite;
};

}  // namespace inkpaw
