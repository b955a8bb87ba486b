#pragma once

#include "platform/base/tickable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Label;

/// How many pictures a second the display shows. A program binds one when it wants the overlay seen.
struct FrameRate {
    float picturesPerSecond = 0.0f;
};

/// Shows the bound `FrameRate` in a corner of the screen, over everything; without one it shows nothing.
class FpsOverlay : public Component, public Tickable {
public:
    static FpsOverlay& Build(GameObject& object);

    explicit FpsOverlay(Label& label) : _label(label) {}
    void Tick() override;

private:
    void Inject(Container& container) override;

    Label& _label;
    const FrameRate* _frameRate = nullptr;
};

}  // namespace inkpaw
