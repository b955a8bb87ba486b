#pragma once

#include <deque>

#include "platform/input.hpp"

namespace inkpaw {

/// Deals a window's events out to logic frames, so that a press and its release never share one and neither is lost.
/// Places are screen pixels from the bottom left corner.
class InputQueue {
public:
    void Move(Vector2 pointer) { _pointer = pointer; }
    /// Both happen where the pointer is, and do nothing when it is already down or up.
    void Press() { Change(true); }
    void Release() { Change(false); }
    void PressBack() { ++_backPresses; }
    void TurnWheel(float notches) { _wheel += notches; }

    FrameInput TakeFrame();

private:
    void Change(bool isDown);

    std::deque<FrameInput> _changes;
    Vector2 _pointer{};
    bool _isDown = false;
    int _backPresses = 0;
    float _wheel = 0.0f;
};

}  // namespace inkpaw
