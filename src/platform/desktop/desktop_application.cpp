/*
 * Hands links to SDL, reporting failure on stderr, and reads the local wall clock.
 */
#include "platform/desktop/desktop_application.hpp"

#include <ctime>

#include <SDL.h>
#include <fmt/core.h>

namespace inkpaw {

void DesktopApplication::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) fmt::print(stderr, "inkpaw: cannot open {}: {}\n", url, SDL_GetError());
}

std::chrono::local_seconds DesktopApplication::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset turns UTC into local time: at 3600, 12:00 becomes 13:00.
    return std::chrono::local_seconds{std::chrono::seconds{now + local.tm_gmtoff}};
}

}  // namespace inkpaw
