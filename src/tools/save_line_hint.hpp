#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/data_line_hint.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {

class FileAsset;

/// The hint writer: keeps a table of hint lines, writes it as a hint file, and previews hints under its object.
class _SaveLineHint : public Component {
public:
    /// One row of the table, in world units.
    struct DataPosLineHint {
        std::uint8_t indexList = 0;
        /// A Circle row's spot; its points are relative to that.
        Vector2 posHint{};
        _TypeLineHint typeLineHint = _TypeLineHint::Normal;
        std::vector<Vector2> posLintHint;

        bool operator==(const DataPosLineHint&) const = default;
    };

    explicit _SaveLineHint(std::filesystem::path dataFolder);

    // What the inspector sets and shows.
    std::vector<DataPosLineHint> _tableListDataPosLineHint;
    std::string _numLineHint;
    std::optional<_DataLineHint> _dataLineHint;

    /// Adds a row from the first spline shape on or below the tool's object.
    void DoLoadLineHintToTable();
    void CreateLintHintTestInEditor();
    void SaveDataLineHint();
    /// A damaged file throws.
    void LoadDataLineHintFromeFile(const FileAsset& fileData);

    /// The record that a save would write.
    _DataLineHint MakeDataLineHint() const;
    /// The ring that a Circle row shows about its spot, unless it has points of its own.
    static std::vector<Vector2> BallOutline();

private:
    void BuildHintTemplate(GameObject& object) const;
    GameObject& AddPreview(std::string name);
    static void ShowLine(GameObject& preview, std::span<const Vector2> points);
    void ShowBall(GameObject& preview, Vector2 spot) const;

    std::filesystem::path _dataFolder;
    Material _outline;
    Material _filling;
    std::shared_ptr<const Mesh> _sphere;
    SaveFile _fileDataLineHint;
};

}  // namespace inkpaw
