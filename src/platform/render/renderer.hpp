#pragma once

#include "platform/scene/component.hpp"

namespace inkpaw {

class Painter;
class Stage;
class Time;

/// A component that draws. In the world the stage draws it by `sortingOrder`; under a canvas, the canvas draws it in
/// the order of the hierarchy.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Higher is in front.
    int sortingOrder = 0;

    virtual void Draw(Painter& painter) const = 0;
    /// Called once a frame while it is on, after the tweens.
    virtual void Animate(const Time& /*time*/) {}

protected:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Stage* _stage = nullptr;
};

/// A component whose object draws the renderers below it by itself.
class DrawsChildren {
public:
    virtual ~DrawsChildren() = default;
};

}  // namespace inkpaw
