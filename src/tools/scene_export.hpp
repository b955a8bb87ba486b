#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"

namespace inkpaw {

class Assets;
struct SceneDescription;

/// What exporting a scene writes. A scene without hints has no hint file.
struct LevelRecords {
    int number;
    _DataMap map;
    std::optional<_DataLineHint> hint;
};

/// Runs the level and hint writers on a scene without writing a file. Throws `std::runtime_error` for a damaged scene
/// and for an error that a tool logs.
LevelRecords RecordsOfScene(const std::filesystem::path& sceneFile, Assets& assets);
LevelRecords RecordsOfScene(const SceneDescription& description, Assets& assets);

/// Presses the writers' buttons as a designer would. Errors and warnings go to `report`, one a line. Returns false
/// after an error; a scene with a mistake in it writes nothing. Nor does one whose number another scene in its folder
/// has, whose files it would replace, unless `mayReplace`.
bool ExportScene(const std::filesystem::path& sceneFile, Assets& assets, const std::filesystem::path& dataFolder,
                 std::ostream& report, bool mayReplace = false);

}  // namespace inkpaw
