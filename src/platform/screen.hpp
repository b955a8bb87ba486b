#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

/// The screen that the game believes it has, in pixels. It is fixed at start; a window shows it scaled.
struct Screen {
    Vector2 size{1080.0f, 1920.0f};

    /// The part that no notch or system bar covers: all of it, on a desktop.
    Rect safeArea() const { return {{}, size}; }
    float aspect() const { return size.x / size.y; }
};

}  // namespace inkpaw
