#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace inkpaw {

/// Throws a `std::runtime_error` of one line: `failure`, then the reason that SDL gives.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Silences standard error while it lives. The system's libraries complain there at length about each device that SDL
/// tries in vain, which would bury the program's own line.
class QuietProbing {
public:
    QuietProbing();
    ~QuietProbing();
    QuietProbing(const QuietProbing&) = delete;
    QuietProbing& operator=(const QuietProbing&) = delete;

private:
    int _standardError;
};

/// Keeps a part of SDL running while it lives.
class SdlSubsystem {
public:
    /// Throws `failure` when it does not start.
    SdlSubsystem(std::uint32_t flags, std::string_view failure);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t _flags;
};

/// Owns something that a C library made, and gives it back through that library's function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<SDL_Surface> Own(SDL_Surface* surface);

}  // namespace inkpaw
