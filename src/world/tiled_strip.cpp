/*
 * Draws a row of equal tiles as one textured rectangle, with Animate moving the texture offset
 * that Draw reads.
 */
#include "world/tiled_strip.hpp"

#include <cmath>

#include "platform/render/painter.hpp"
#include "platform/render/picture.hpp"
#include "platform/scene/transform.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {

_TiledStrip::_TiledStrip(const Picture& tile, int order, float drift) : _tile(tile), _drift(drift) {
    sortingOrder = order;
    _quad.triangles = {0, 1, 2, 0, 2, 3};
}

void _TiledStrip::Animate(const Time& time) {
    // fmod keeps the offset within one tile, so it stays precise however long the strip drifts.
    _shift = std::fmod(_shift + _drift * time.deltaTime(), 1.0f);
}

void _TiledStrip::Draw(Painter& painter) const {
    const Affine& toWorld = transform().localToWorld();
    const float length = glm::length(toWorld.x);
    const float thickness = glm::length(toWorld.y);
    if (length <= 0.0f || thickness <= 0.0f) return;

    const Vector2 tileSize = _tile.size / kPixelsPerUnit;
    // Dividing by the object's scale cancels it: a tile 0.5 high on thickness 2 gives top 0.125,
    // and 0.25 * 2 is 0.5 again.
    const float top = tileSize.y / thickness / 2.0f;
    const float endU = _shift + length / tileSize.x;
    _quad.vertices = {{-0.5f, -top}, {0.5f, -top}, {0.5f, top}, {-0.5f, top}};
    _quad.uv = {{_shift, 0.0f}, {endU, 0.0f}, {endU, 1.0f}, {_shift, 1.0f}};
    painter.DrawMesh(_quad, &_tile, toWorld, kWhite);
}

}  // namespace inkpaw
