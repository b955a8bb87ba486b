#pragma once

#include <vector>

#include "platform/input.hpp"

namespace inkpaw {

class Button;
class Faults;
class GameObject;
class Painter;

/// Knows the canvases that are on: draws them in order, and hands the pointer to their widgets.
class EventSystem {
public:
    explicit EventSystem(Faults& faults) : _faults(faults) {}

    /// The button that the latest press landed on, or null when it landed on none.
    GameObject* selectedObject() const;
    /// The buttons that a tap on their centre would reach now.
    std::vector<Button*> ReachableButtons() const;

    void Step(const FrameInput& input);
    void DrawCanvasesBehindWorld(Painter& painter) const;
    void DrawCanvasesOverWorld(Painter& painter) const;

private:
    Faults& _faults;
};

}  // namespace inkpaw
