#pragma once

#include <vector>

namespace inkpaw {

class Camera;
class Faults;
class Painter;
class Renderer;
class Time;

/// Knows the camera and the renderers that are on, animates them, and draws those of the world.
class Stage {
public:
    explicit Stage(Faults& faults) : _faults(faults) {}

    void Animate(const Time& time);
    /// By sorting order; equal orders in the order in which they were switched on.
    void Draw(Painter& painter) const;

private:
    Faults& _faults;
};

}  // namespace inkpaw
