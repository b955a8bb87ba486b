#pragma once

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

    void TakeEvent(const SDL_Event& event);
    void BeginFrame();
    /// Draws over whatever the window holds.
    void EndFrame();
};

}  // namespace inkpaw
