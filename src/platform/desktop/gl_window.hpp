#pragma once

#include <string>

#include "platform/desktop/sdl.hpp"
#include "platform/desktop/viewport.hpp"

struct SDL_Window;

namespace inkpaw {

struct Picture;

/// A resizable window whose OpenGL ES 2 context is current from the start.
class GlWindow {
public:
    /// Opens at `size`, or smaller in the same proportions where the desktop has no room for that. Throws
    /// `std::runtime_error` without a display or OpenGL ES.
    GlWindow(const std::string& title, PixelSize size);
    /// One that is never seen and needs no display.
    static GlWindow Offscreen();

    SDL_Window* sdlWindow() const { return _window.get(); }
    void* glContext() const { return _context.get(); }
    bool isMinimised() const;

    /// All of the window's pixels.
    Viewport viewport() const;
    /// From the coordinates of SDL's mouse events to those of viewports.
    Vector2 ToPixel(int x, int y) const;

    void SetIcon(const Picture& icon);
    void MakeCurrent();
    void Present();

private:
    GlWindow(const std::string& title, PixelSize size, bool isHidden);

    SdlSubsystem _video;
    Owned<SDL_Window> _window;
    Owned<void> _context;
};

}  // namespace inkpaw
