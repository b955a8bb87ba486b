/*
 * Drives the game on one thread: sleep until a logic frame is due, queue the window's events, step
 * the engine, then paint and present one picture. The pacer decides how many steps a round takes,
 * so the speed of the game does not depend on that of the display.
 */
#include "platform/desktop/game_loop.hpp"

#include <thread>

#include <SDL.h>

#include "platform/desktop/desktop_application.hpp"
#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/gl_painter.hpp"
#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/input_queue.hpp"
#include "platform/desktop/window_input.hpp"
#include "platform/engine.hpp"
#include "platform/inject/container.hpp"
#include "platform/widgets/fps_overlay.hpp"

namespace inkpaw {

void RunGameLoop(Engine& engine, GlWindow& window, GlPainter& painter, DesktopApplication& application,
                 FrameRate& frameRate) {
    using Clock = FramePacer::Clock;
    const Screen& screen = engine.services().Resolve<Screen>();
    // Worked out anew at each call, so a resized window takes effect at once.
    const auto shown = [&] { return window.viewport().Letterboxed(screen.aspect()); };
    InputQueue input;
    FramePacer pacer{Clock::now()};
    PictureCounter pictures{Clock::now()};

    while (!application.wantsToQuit()) {
        std::this_thread::sleep_until(pacer.nextFrame());
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) application.Quit();
            QueueEvent(event, window, shown(), screen, input);
        }
        // Each step takes its own frame of input.
        for (int due = pacer.TakeDueFrames(Clock::now()); due > 0; --due) engine.Step(input.TakeFrame());
        // Logic goes on while minimised, and the sleep above still paces the loop.
        if (window.isMinimised()) continue;

        GlPainter::ClearFrame();
        painter.Begin(shown());
        engine.Draw(painter);
        painter.End();
        window.Present();
        pictures.Count(Clock::now());
        frameRate.picturesPerSecond = pictures.perSecond();
    }
}

}  // namespace inkpaw
