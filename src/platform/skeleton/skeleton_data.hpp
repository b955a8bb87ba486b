#pragma once

#include <filesystem>

namespace inkpaw {

class Assets;

/// The bones, slots and animations of a cut-out character, as read from its file.
struct SkeletonData {
    /// Throws `std::runtime_error` with a line that names the file and what is wrong with it.
    static SkeletonData Load(const std::filesystem::path& file, Assets& assets);
};

}  // namespace inkpaw
