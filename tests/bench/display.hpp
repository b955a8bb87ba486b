#pragma once

#include "platform/desktop/gl_painter.hpp"
#include "platform/desktop/gl_window.hpp"

namespace inkpaw {

class Game;

/// Has the windows of this process, and of those that it starts, drawn by Mesa's software renderer at the size that
/// they ask for, without a display.
void UseSoftwareRenderer();

/// A window in which games are drawn as the game's loop draws them. It keeps its pictures from one frame to the next.
class Display {
public:
    static constexpr PixelSize kUsualSize{540, 960};
    /// For when the pixels do not matter.
    static constexpr PixelSize kThumbnailSize{126, 224};

    explicit Display(PixelSize size = kUsualSize);

    /// Returns once the last pixel is drawn.
    void Show(const Game& game);
    /// How many the latest picture took.
    int drawCalls() const { return _painter.drawCalls(); }

private:
    GlWindow _window;
    GlPainter _painter;
};

}  // namespace inkpaw
