#include "platform/desktop/gl_window.hpp"

#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/desktop/bitmap.hpp"

namespace inkpaw {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr std::string_view kNoGl = "cannot start OpenGL ES 2";
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;
constexpr int kSmallestSide = 120;
constexpr int kIconSide = 128;

PixelSize FitToDesktop(PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const PixelSize room{Vector2{desktop.w, desktop.h} * kDesktopShare};
    return Viewport{{}, glm::min(room, size)}.Letterboxed(static_cast<float>(size.x) / static_cast<float>(size.y)).size;
}

SdlSubsystem StartVideo() {
    // Through GLX, a missing driver would end the program with an X error before it could say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "cannot reach a display"};
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size, bool isHidden) {
    const QuietProbing quiet;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) ThrowSdlError(kNoGl);
    return window;
}

}  // namespace

GlWindow::GlWindow(const std::string& title, PixelSize size) : GlWindow(title, size, false) {
    // Without a display SDL falls back on its offscreen driver, and the program would seem to hang.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == kOffscreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot reach a display");
    }
    SDL_SetWindowMinimumSize(sdlWindow(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow(const std::string& title, PixelSize size, bool isHidden)
    : _video(StartVideo()),
      _window(OpenWindow(title, FitToDesktop(size), isHidden), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(sdlWindow()), SDL_GL_DeleteContext) {
    if (!_context) ThrowSdlError(kNoGl);
}

GlWindow GlWindow::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl+C into an event, and nobody reads this window's events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The driver stays loaded for good: it is slow to start, and leaks each time that it is unloaded.
    [[maybe_unused]] static const bool isDriverKept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    return {"", PixelSize{kSmallestSide}, true};
}

bool GlWindow::isMinimised() const {
    return (SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_MINIMIZED) != 0;
}

Viewport GlWindow::viewport() const {
    Viewport whole;
    SDL_GL_GetDrawableSize(sdlWindow(), &whole.size.x, &whole.size.y);
    return whole;
}

Vector2 GlWindow::ToPixel(int x, int y) const {
    PixelSize points{};
    SDL_GetWindowSize(sdlWindow(), &points.x, &points.y);
    const Vector2 centre = Vector2{x, points.y - 1 - y} + 0.5f;
    return centre * Vector2{viewport().size} / Vector2{points};
}

void GlWindow::SetIcon(const Picture& icon) {
    Bitmap bitmap = Bitmap::Rasterise(icon, PixelSize{kIconSide});
    SDL_SetWindowIcon(sdlWindow(), bitmap.AsSurface().get());
}

void GlWindow::MakeCurrent() {
    if (SDL_GL_MakeCurrent(sdlWindow(), glContext()) != 0) ThrowSdlError(kNoGl);
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(sdlWindow());
}

}  // namespace inkpaw
