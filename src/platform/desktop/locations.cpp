#include "platform/desktop/locations.hpp"

#include <SDL.h>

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

}  // namespace

std::filesystem::path ShippedAssetsDir() {
    return ShareDir() / "assets";
}

std::filesystem::path ShippedFont() {
    return ShareDir() / "Dosis-ExtraBold.otf";
}

std::filesystem::path DefaultDataDir() {
    return TakePath(SDL_GetPrefPath(nullptr, "inkpaw"), "cannot make the data folder");
}

}  // namespace inkpaw
