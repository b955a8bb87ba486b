#pragma once

#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

/// Repeats a picture from x = -0.5 to 0.5 of its object. The tiles keep their size, whatever the object's scale.
class _TiledStrip : public Renderer {
public:
    /// `drift` moves the tiles along the strip, in tiles a second.
    _TiledStrip(const Picture& tile, int order, float drift = 0.0f);

    void Animate(const Time& time) override;
    void Draw(Painter& painter) const override;

private:
    const Picture& _tile;
    float _drift;
    float _shift = 0.0f;
    /// Kept between frames so that drawing allocates nothing.
    mutable Mesh _quad;
};

}  // namespace inkpaw
