#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

    void New();
    void Open(const std::filesystem::path& file);
    void SaveAs(const std::filesystem::path& file);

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
    bool ResaveLevel();

private:
    void Replace(const SceneDescription& description, std::filesystem::path file);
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
};

}  // namespace inkpaw
