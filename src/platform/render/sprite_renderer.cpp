/*
 * Draws a plain picture through the object's full transform, but moves the scale of a sliced one
 * out of the transform and into its rectangle.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/render/painter.hpp"
#include "platform/render/picture.hpp"
#include "platform/scene/transform.hpp"

namespace inkpaw {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    const Vector2 localSize = size.value_or(sprite->size / kPixelsPerUnit);
    const Affine& toWorld = transform().localToWorld();
    if (!sprite->isSliced()) {
        painter.DrawPicture(sprite, Rect::Around({}, localSize), toWorld, color);
        return;
    }
    // A width of 2 at scale 3 becomes a rectangle 6 wide under an unscaled transform.
    const Vector2 scale{glm::length(toWorld.x), glm::length(toWorld.y)};
    // Either would be a divisor below.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Affine unscaled{toWorld.x / scale.x, toWorld.y / scale.y, toWorld.origin};
    painter.DrawSliced(*sprite, Rect::Around({}, localSize * scale), 1.0f / kPixelsPerUnit, unscaled, color);
}

}  // namespace inkpaw
