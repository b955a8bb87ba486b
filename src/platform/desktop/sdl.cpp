/*
 * Wraps SDL's start, stop and errors, with objects that undo their work when they go.
 */
#include "platform/desktop/sdl.hpp"

#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace inkpaw {

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

// Keeps a duplicate of standard error to restore later. If duplicating fails, the member is -1 and
// standard error is left alone.
QuietProbing::QuietProbing() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (_standardError >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietProbing::~QuietProbing() {
    if (_standardError < 0) return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view failure) : _flags(flags) {
    const QuietProbing quiet;
    // If this throws, the destructor does not run, so SDL_QuitSubSystem is called only for a start
    // that succeeded.
    if (SDL_InitSubSystem(flags) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_flags);
}

Owned<SDL_Surface> Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace inkpaw
