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
    friend class Camera;
    friend class Renderer;

    struct Entry {
        int sortingOrder;
        std::size_t arrival;
        const Renderer* renderer;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    Faults& _faults;
    const Camera* _camera = nullptr;
    /// One that is switched off leaves a null until the next `Animate`, which it may be interrupting.
    std::vector<Renderer*> _renderers;
    mutable std::vector<Entry> _drawOrder;
};

}  // namespace inkpaw
