#pragma once

#include <filesystem>

// What ships with the programs is in ../share/inkpaw from where they stand, in the build tree and once installed.

namespace inkpaw {

std::filesystem::path ShippedAssetsDir();
std::filesystem::path ShippedFont();

/// The user's folder for the game's files, made if need be: `XDG_DATA_HOME/inkpaw` where that is an absolute path,
/// else `HOME/.local/share/inkpaw`. Throws `std::runtime_error` when there can be none, as HOME is no absolute path.
std::filesystem::path DefaultDataDir();

}  // namespace inkpaw
