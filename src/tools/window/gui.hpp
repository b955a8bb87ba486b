#pragma once

#include <optional>

#include "platform/base/math.hpp"

union SDL_Event;

namespace inkpaw {

class GlWindow;

/// Runs Dear ImGui on a window, in the game's colours and font, while it lives.
class Gui {
public:
    explicit Gui(GlWindow& window);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// ImGui sees only the state at each frame. After a key or button has changed, a frame must therefore come before
    /// any further event, or a slow display would lose clicks and start drags in the wrong place.
    bool needsFrame() const { return _needsFrame; }
    void TakeEvent(const SDL_Event& event);
    void BeginFrame();
    /// Draws over whatever the window holds.
    void EndFrame();

private:
    std::optional<Vector2> _mouse;
    bool _isControlDown = false;
    bool _needsFrame = false;
};

}  // namespace inkpaw
