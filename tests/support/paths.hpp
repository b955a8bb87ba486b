#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/files.hpp"

namespace inkpaw {

/// The root of the source tree.
std::filesystem::path SourceDir();

/// All that the file holds; empty when there is no such file.
std::string TextOf(const std::filesystem::path& file);

}  // namespace inkpaw
