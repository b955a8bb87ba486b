#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

/// Everything that the player does in one frame.
struct FrameInput {
    /// Screen pixels from the bottom left corner.
    Vector2 pointer{};
    bool isPointerDown = false;
    /// The back key went down.
    bool isBackPressed = false;
    /// Notches of the mouse wheel; positive is away from the player.
    float wheel = 0.0f;
};

/// The one pointer and the back key, as the game sees them in this frame.
class Input {
public:
    /// Further fingers are never reported; the flag only records what the game asked for.
    bool multiTouchEnabled = true;
    /// Set by something that covers the whole game. Presses and the back key then reach widgets only.
    bool isCaptured = false;

    /// Screen pixels from the bottom left corner.
    Vector2 pointerPosition() const { return _raw.pointer; }
    bool pointerHeld() const { return _isHeld; }
    bool pointerWentDown() const { return _isHeld && !_wasHeld; }
    bool pointerWentUp() const { return !_isHeld && _wasHeld; }
    bool backWentDown() const { return _isBack; }
    /// The frame's input, captured or not.
    const FrameInput& raw() const { return _raw; }

    void Take(const FrameInput& input) {
        const bool isNewPress = input.isPointerDown && !_raw.isPointerDown;
        _wasHeld = _isHeld;
        _isHeld = !isCaptured && (isNewPress || (_isHeld && input.isPointerDown));
        _isBack = !isCaptured && input.isBackPressed;
        _raw = input;
    }

private:
    FrameInput _raw;
    bool _isHeld = false;
    bool _wasHeld = false;
    bool _isBack = false;
};

}  // namespace inkpaw
