#pragma once

#include "platform/desktop/viewport.hpp"

union SDL_Event;

namespace inkpaw {

class GlWindow;
class InputQueue;
struct Screen;

/// Queues what an event means to a game whose screen is shown in the `shown` part of the window. A press beside that
/// part is ignored, and a drag out of it stops at its edge.
void QueueEvent(const SDL_Event& event, const GlWindow& window, const Viewport& shown, const Screen& screen,
                InputQueue& queue);

}  // namespace inkpaw
