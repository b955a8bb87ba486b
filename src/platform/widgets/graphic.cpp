/*
 * Draws images and labels into the rectangle of their object, and fades them by tweening their
 * colour. Each `Draw` passes a local rectangle and the world transform to the painter, which does
 * the placing.
 */
#include "platform/widgets/graphic.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/picture.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {

RectTransform& Graphic::rectTransform() const {
    // Looked up on first use and then kept, so the object must keep the same `RectTransform`.
    if (!_rectTransform) _rectTransform = &gameObject().Get<RectTransform>();
    return *_rectTransform;
}

Tween Graphic::Fade(Tweens& tweens, float alpha, float duration) {
    const auto blend = [this, alpha, from = color.a](float t) { color.a = std::lerp(from, alpha, t); };
    // The graphic itself is the target, so a new fade overrules an earlier one on it but not on
    // its neighbours.
    return tweens.Start(this, TweenProperty::Color, duration, blend).During(lifetime());
}

void Image::SetNativeSize() {
    if (sprite) rectTransform().SetSizeDelta(sprite->size);
}

void Image::Draw(Painter& painter) const {
    const Rect area = rectTransform().rect();
    const Affine& toView = transform().localToWorld();
    if (sprite && fit == Fit::Tile) {
        DrawTiled(painter, area);
    } else if (sprite && fit != Fit::Stretch) {
        const Vector2 ratio = area.size() / sprite->size;
        // A 100 by 100 sprite in a 200 by 100 area has ratios 2 and 1: `Contain` draws it at 100
        // by 100, the larger ratio at 200 by 200.
        const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        painter.DrawPicture(sprite, Rect::Around({}, sprite->size * scale), toView, color);
    } else if (sprite && sprite->isSliced()) {
        painter.DrawSliced(*sprite, area, 1.0f, toView, color);
    } else {
        painter.DrawPicture(sprite, area, toView, color);
    }
}

void Image::DrawTiled(Painter& painter, const Rect& area) const {
    _tiles.vertices = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    _tiles.triangles = {0, 1, 2, 0, 2, 3};
    _tiles.uv = _tiles.vertices;
    // Counts in sprite sizes: across 300 units a sprite 100 wide spans 3, one for each repeat.
    for (Vector2& uv : _tiles.uv) uv /= sprite->size;
    painter.DrawMesh(_tiles, sprite, transform().localToWorld(), color);
}

void Label::Draw(Painter& painter) const {
    TextStyle tinted = style;
    tinted.color = style.color * color;
    // The outline follows the fade but keeps its own hue.
    tinted.outlineColor.a *= color.a;
    painter.DrawText(text, tinted, rectTransform().rect(), transform().localToWorld());
}

}  // namespace inkpaw
