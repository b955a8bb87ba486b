#include "platform/desktop/sdl.hpp"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace inkpaw {

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view failure) : _flags(flags) {
    if (SDL_InitSubSystem(flags) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_flags);
}

Owned<SDL_Surface> Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace inkpaw
