/*
 * Opens a window drawn in software and paints whole frames of a game into it. The environment is
 * set before the window opens, since SDL and Mesa read it while they start.
 */
#include "bench/display.hpp"

#include <cstdlib>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "platform/desktop/locations.hpp"
#include "support/game.hpp"

namespace inkpaw {
namespace {

GlWindow OpenWindow(PixelSize size) {
    UseSoftwareRenderer();
    return {"Inkpaw", size};
}

}  // namespace

void UseSoftwareRenderer() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_DISPLAY_USABLE_BOUNDS", "0,0,4096,4096", 1);
    // Whoever wants to see a display's share in the figures names its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

Display::Display(PixelSize size) : _window(OpenWindow(size)), _painter(ShippedFont()) {
    if (_window.viewport().size != size) throw std::runtime_error("the window did not get the size that it asked for");
}

void Display::Show(const Game& game) {
    GlPainter::ClearFrame();
    _painter.Begin(_window.viewport());
    game.engine().Draw(_painter);
    _painter.End();
    _window.Present();
    // Waits until the renderer has finished, so that a caller's clock includes the drawing and not
    // just its queueing.
    glFinish();
}

}  // namespace inkpaw
