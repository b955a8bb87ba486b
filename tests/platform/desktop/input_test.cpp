/*
 * Checks how window events become the input of single frames. The queue tests push events and then
 * take frames one by one, so the order of the calls is what they test. The window test sends real
 * SDL events through QueueEvent, and the last one checks the letterbox arithmetic that places the
 * pointer.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/input_queue.hpp"
#include "platform/desktop/window_input.hpp"
#include "platform/screen.hpp"

namespace inkpaw {
namespace {

// Takes a frame from the queue, so each call moves on by one and their order matters.
void ExpectPointer(InputQueue& queue, Vector2 pointer, bool isDown) {
    const FrameInput input = queue.TakeFrame();
    EXPECT_EQ(input.pointer, pointer);
    EXPECT_EQ(input.isPointerDown, isDown);
}

TEST(InputQueue, TwoTapsBetweenFramesTakeFourFramesAndKeepTheirPlaces) {
    InputQueue queue;
    for (const Vector2 place : {Vector2{1, 1}, Vector2{2, 2}}) {
        queue.Move(place);
        queue.Press();
        queue.Release();
    }
    // A move after the last release must not shift the second tap, and shows only in the fifth
    // frame.
    queue.Move({3, 3});

    ExpectPointer(queue, {1, 1}, true);
    ExpectPointer(queue, {1, 1}, false);
    ExpectPointer(queue, {2, 2}, true);
    ExpectPointer(queue, {2, 2}, false);
    ExpectPointer(queue, {3, 3}, false);
}

TEST(InputQueue, ADragStartsWhereItWasPressedAndAStrayReleaseDelaysNothing) {
    InputQueue queue;
    // No press came before this, so it must not use up a frame of its own.
    queue.Release();
    queue.Move({1, 1});
    queue.Press();
    queue.Move({5, 5});

    ExpectPointer(queue, {1, 1}, true);
    ExpectPointer(queue, {5, 5}, true);
    // With the queue empty, the last place and the held button carry over.
    ExpectPointer(queue, {5, 5}, true);
}

TEST(InputQueue, EachBackPressGetsAFrameAndTheWheelAddsUp) {
    InputQueue queue;
    queue.PressBack();
    queue.PressBack();
    queue.TurnWheel(1);
    queue.TurnWheel(2);

    const FrameInput first = queue.TakeFrame();
    const FrameInput second = queue.TakeFrame();
    EXPECT_TRUE(first.isBackPressed && second.isBackPressed);
    // Turns add up into one frame, 1 + 2 = 3, and are then spent.
    EXPECT_EQ(first.wheel, 3);
    EXPECT_EQ(second.wheel, 0);
    EXPECT_FALSE(queue.TakeFrame().isBackPressed);
}

TEST(WindowInput, IgnoresPressesOnTheBarsStopsDragsAtTheEdgeAndLetsGoWithTheFocus) {
    const GlWindow window = GlWindow::Offscreen();
    const Screen screen;
    const PixelSize size = window.viewport().size;
    InputQueue queue;
    const auto after = [&](const SDL_Event& event) {
        QueueEvent(event, window, window.viewport().Letterboxed(screen.aspect()), screen, queue);
        return queue.TakeFrame();
    };
    const auto press = [](int x, Uint8 button) {
        return SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = 0}};
    };

    EXPECT_FALSE(after(press(0, SDL_BUTTON_LEFT)).isPointerDown);
    EXPECT_FALSE(after(press(size.x / 2, SDL_BUTTON_RIGHT)).isPointerDown);
    const FrameInput atTheTop = after(press(size.x / 2, SDL_BUTTON_LEFT));
    EXPECT_TRUE(atTheTop.isPointerDown);
    // Window y 0 is the top, and the game's y points up, so the pointer lands near 1920.
    EXPECT_LT(glm::distance(atTheTop.pointer, {540, 1920}), 20.0f);
    // Far past the lower right corner, the pointer stops at that corner.
    EXPECT_EQ(after({.motion = {.type = SDL_MOUSEMOTION, .x = 9999, .y = 9999}}).pointer, Vector2(1080, 0));
    // The button is still held from the press above, so only the lost focus can let it go.
    EXPECT_FALSE(after({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}).isPointerDown);

    EXPECT_TRUE(after({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}).isBackPressed);
    // A held key repeats, and must not go back again and again.
    EXPECT_FALSE(after({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}}).isBackPressed);
}

TEST(Viewport, ThePointerFollowsTheLetterbox) {
    const Viewport pillars = Viewport{{}, {1000, 960}}.Letterboxed(9.0f / 16.0f);
    // 960 high allows 960 * 9 / 16 = 540 of width, and half of the 460 left over is 230.
    EXPECT_EQ(pillars, (Viewport{{230, 0}, {540, 960}}));
    // (770 - 230) / 540 is 1, the right edge, and 480 is half the height.
    EXPECT_EQ(pillars.ToScreen({770, 480}, {1080, 1920}), Vector2(1080, 960));
    // 270 wide needs 480 of height; half of the spare 120 is added to the offset of 10, which
    // gives 70.
    EXPECT_EQ((Viewport{{10, 10}, {270, 600}}.Letterboxed(9.0f / 16.0f)), (Viewport{{10, 70}, {270, 480}}));
}

}  // namespace
}  // namespace inkpaw
