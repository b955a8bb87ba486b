/*
 * Turns SDL events into calls on the input queue. Mouse motion and left-button events go through
 * `moveTo`, which maps window coordinates to pixels and then to the game's screen, so the queue
 * holds the new position before the press or release that belongs to it.
 */
#include "platform/desktop/window_input.hpp"

#include <SDL.h>

#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/input_queue.hpp"
#include "platform/screen.hpp"

namespace inkpaw {

// Touches need no cases of their own: SDL reports the first finger, and only that one, as the left mouse button.
void QueueEvent(const SDL_Event& event, const GlWindow& window, const Viewport& shown, const Screen& screen,
                InputQueue& queue) {
    const auto moveTo = [&](int x, int y) {
        const Vector2 place = shown.ToScreen(window.ToPixel(x, y), screen.size);
        queue.Move(glm::clamp(place, Vector2{0.0f}, screen.size));
        // Tests the unclamped place: an x of -5 has been queued as 0, and testing that could take
        // a press beside the screen for one on its edge.
        return Rect{{}, screen.size}.Contains(place);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: moveTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && moveTo(event.button.x, event.button.y)) queue.Press();
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            moveTo(event.button.x, event.button.y);
            queue.Release();
            break;
        case SDL_MOUSEWHEEL: queue.TurnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) queue.PressBack();
            break;
        }
        case SDL_WINDOWEVENT:
            // The button may come up while another window has the focus, and the pointer would
            // then stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.Release();
            break;
        default: break;
    }
}

}  // namespace inkpaw
