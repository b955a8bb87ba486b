/*
 * Checks the per-frame dispatcher with listeners that count their calls and add up the time they
 * are given. A listener can also run an action from inside its own update, which is how the list
 * gets changed in the middle of a pass.
 */
#include <gmock/gmock.h>

#include "core/event_function_game_controller.hpp"
#include "core/updateable.hpp"
#include "platform/base/event.hpp"
#include "platform/timing/time.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct Listener : _IUpdateable {
    void OnUpdate(float deltaTime) override {
        ++calls;
        seconds += deltaTime;
        // The action is taken out before it runs, so it runs once even though updates go on.
        if (react) std::exchange(react, {})();
    }

    int calls = 0;
    float seconds = 0.0f;
    Action react;
};

struct Dispatcher : testing::Test {
    Game game{GameOptions{.levels = {levels::Floor()}}};
    _EventFunctionGameController& dispatcher = game.Get<_EventFunctionGameController>();
};

TEST_F(Dispatcher, CallsAnyNumberOfObjectsOnceAFrameWithRealTimeEvenInAPause) {
    std::vector<Listener> listeners(300);
    for (Listener& listener : listeners) dispatcher.RegisterUpdateableObject(listener);
    // Registering the same object again must not get it a second call a frame.
    dispatcher.RegisterUpdateableObject(listeners[0]);
    game.Get<Time>().timeScale = 0;
    game.Wait(1s);
    // One second is 60 frames, and the stopped time scale changes neither the calls nor the time
    // handed over.
    EXPECT_THAT(listeners, Each(Field(&Listener::calls, 60)));
    EXPECT_NEAR(listeners[0].seconds, 1.0f, 1e-4f);
}

TEST_F(Dispatcher, TheListMayBeChangedFromInsideAPass) {
    Listener first;
    Listener dropped;
    Listener moved;
    for (Listener* listener : {&first, &dropped, &moved}) dispatcher.RegisterUpdateableObject(*listener);
    // Runs in the first frame, before the other two have had their turn. The dropped one is never
    // called; the moved one goes to the end and still gets its call in that same pass.
    first.react = [&] {
        dispatcher.DeregisterUpdateableObject(dropped);
        dispatcher.DeregisterUpdateableObject(moved);
        dispatcher.RegisterUpdateableObject(moved);
    };
    game.RunFrames(2);
    EXPECT_THAT((std::array{first.calls, dropped.calls, moved.calls}), ElementsAre(2, 0, 2));

    dispatcher.DeregisterUpdateableObject(first);
    // The third call of this listener empties the list, so the second of the two frames calls
    // nobody.
    moved.react = [&] { dispatcher.OnClearListUpdateWhenChangeScene(); };
    game.RunFrames(2);
    EXPECT_EQ(moved.calls, 3);
}

TEST_F(Dispatcher, TheBackKeyAsksToQuitInTheBareMenuOnly) {
    game.Back();
    game.Wait(1s);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_QuitGame"));

    game.OpenLevel(0);
    game.Back();
    EXPECT_THAT(game.Popups(), IsEmpty());
}

}  // namespace
}  // namespace inkpaw
