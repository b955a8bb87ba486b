#include "platform/desktop/locations.hpp"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <sys/stat.h>

#include "platform/desktop/sdl.hpp"

namespace inkpaw {
namespace {

std::filesystem::path TakePath(char* path, std::string_view failure) {
    const Owned<void> owner{path, SDL_free};
    if (!path) ThrowSdlError(failure);
    return path;
}

std::filesystem::path ShareDir() {
    return (TakePath(SDL_GetBasePath(), "cannot find the program's folder") / "../share/inkpaw").lexically_normal();
}

/// The folder that an environment variable names. As the XDG base-directory rules say, a value that is not an
/// absolute path is ignored, and an empty one counts as unset.
std::optional<std::filesystem::path> AbsoluteFolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) return std::nullopt;
    std::filesystem::path folder{value};
    if (!folder.is_absolute()) return std::nullopt;
    return folder.lexically_normal();
}

/// Makes the folder, and those above it that are missing, for the user alone.
void MakeOwnFolder(const std::filesystem::path& folder) {
    constexpr mode_t kOwnFolder = 0700;
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), kOwnFolder) != 0 && errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(), "cannot make the data folder " + folder.string());
        }
    }
}

}  // namespace

std::filesystem::path ShippedAssetsDir() {
    return ShareDir() / "assets";
}

std::filesystem::path ShippedFont() {
    return ShareDir() / "Dosis-ExtraBold.otf";
}

std::filesystem::path DefaultDataDir() {
    std::filesystem::path folder;
    if (const std::optional<std::filesystem::path> dataHome = AbsoluteFolderIn("XDG_DATA_HOME")) {
        folder = *dataHome / "inkpaw";
    } else if (const std::optional<std::filesystem::path> home = AbsoluteFolderIn("HOME")) {
        folder = *home / ".local/share/inkpaw";
    } else {
        throw std::runtime_error(
            "there is no data folder, as HOME is not an absolute path, nor XDG_DATA_HOME: give one with --data-dir");
    }
    MakeOwnFolder(folder);
    return folder;
}

}  // namespace inkpaw
