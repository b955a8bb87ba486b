#pragma once

#include "platform/scene/component.hpp"

namespace inkpaw {

/// How many pictures a second the display shows. A program binds one when it wants the overlay seen.
struct FrameRate {
    float picturesPerSecond = 0.0f;
};

/// Shows the bound `FrameRate` in a corner of the screen, over everything; without one it shows nothing.
class FpsOverlay : public Component {
public:
    static FpsOverlay& Build(GameObject& object);
};

}  // namespace inkpaw
