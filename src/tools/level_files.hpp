#pragma once

#include <filesystem>
#include <string_view>

#include "data/data_map.hpp"
#include "platform/storage/save_file.hpp"

// Where the tools keep level and hint files, below their data folder.

namespace inkpaw {

std::filesystem::path LevelFilesFolder(const std::filesystem::path& dataFolder);
std::filesystem::path LevelFilePath(const std::filesystem::path& dataFolder, std::string_view number);
std::filesystem::path HintFilePath(const std::filesystem::path& dataFolder, std::string_view number);

/// Only digits may go into a path.
bool IsFileNumber(std::string_view text);

/// Starts from what the file holds. A damaged file throws with a line that names it, and stays as it is.
SaveFile OpenRecordFile(const std::filesystem::path& path);
/// The file with the record stored in it, not yet written out. A record that is too large throws.
SaveFile LevelFileHolding(const std::filesystem::path& path, const _DataMap& level);

}  // namespace inkpaw
