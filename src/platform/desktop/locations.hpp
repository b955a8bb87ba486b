#pragma once

#include <filesystem>

// What ships with the programs is in ../share/inkpaw from where they stand, in the build tree and once installed.

namespace inkpaw {

std::filesystem::path ShippedAssetsDir();
std::filesystem::path ShippedFont();

/// The user's folder for the game's files, made if need be. Throws `std::runtime_error` when there can be none.
std::filesystem::path DefaultDataDir();

}  // namespace inkpaw
