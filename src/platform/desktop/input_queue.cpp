/*
 * Changes of the button queue up with the pointer's place at that moment, and each frame takes at
 * most one.
 */
#include "platform/desktop/input_queue.hpp"

#include <utility>

namespace inkpaw {

void InputQueue::Change(bool isDown) {
    if (std::exchange(_isDown, isDown) != isDown) _changes.push_back({_pointer, isDown});
}

FrameInput InputQueue::TakeFrame() {
    FrameInput input{_pointer, _isDown};
    if (!_changes.empty()) {
        input = _changes.front();
        _changes.pop_front();
    }
    // Two presses before one frame are reported on two successive frames.
    input.isBackPressed = _backPresses > 0;
    if (input.isBackPressed) --_backPresses;
    input.wheel = std::exchange(_wheel, 0.0f);
    return input;
}

}  // namespace inkpaw
