#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/scene_description.hpp"

// The JSON form of an editing scene, which docs/levels.md describes.

namespace inkpaw {

/// Throws `std::runtime_error` with one line that says what is wrong, and where.
SceneDescription ParseScene(std::string_view text);
/// Compact and stable: what has its default is left out, and numbers are rounded.
std::string FormatScene(const SceneDescription& scene);

/// How large a scene file may be: far more than a level of 255 objects takes.
inline constexpr std::size_t kMaxSceneFileBytes = std::size_t{1} << 20;

/// Their errors name the file. A scene that could not be opened again is not written.
SceneDescription ReadSceneFile(const std::filesystem::path& file);
void WriteSceneFile(const std::filesystem::path& file, const SceneDescription& scene);

}  // namespace inkpaw
