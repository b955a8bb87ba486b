/*
 * Walks a canvas depth first and forwards each drawing call to the target painter with the
 * inherited tint and squeeze applied. `DrawBranch` saves `_inherited`, changes it for its object
 * and the objects below, and restores it on the way out. Widgets draw into this class as if it
 * were the real painter.
 */
#include "platform/widgets/canvas_painter.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace inkpaw {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.88f};

}  // namespace

void CanvasPainter::Draw(const Canvas& canvas) {
    // Starts afresh, so one painter can draw several canvases in turn.
    _inherited = {.visible = canvas.gameObject().Get<RectTransform>().screenRect()};
    SetView(_inherited.visible, _inherited.visible.size().y);
    DrawBranch(canvas.gameObject());
}

void CanvasPainter::DrawBranch(const GameObject& object) {
    const Inherited outer = _inherited;
    if (&object == _pressed) {
        // Scaling about the origin would shift the button; this offset keeps its position still.
        // For x = 500 it is 30, and 500 * 0.94 + 30 is 500 again.
        const Vector2 fixedPoint = object.transform().position() * (1.0f - kPressedScale);
        _inherited.squeeze = Affine::From(fixedPoint, kNoRotation, Vector2{kPressedScale});
        _inherited.tint = outer.tint * kPressedTint;
    }
    // Comes before the children, which therefore lie on top and inherit the alpha found here. It
    // also precedes the clip, so that binds the children only.
    DrawRenderers(object);

    const bool clips = object.Find<ScrollView>() != nullptr;
    if (clips) {
        _inherited.visible = object.Get<RectTransform>().screenRect();
        PushClip(_inherited.visible);
    }
    for (const Transform* child : object.transform().children()) {
        const GameObject& below = child->gameObject();
        // A nested canvas is left out because the event system draws it by its own sorting order.
        if (_inherited.tint.a > 0.0f && below.activeSelf() && !below.Find<Canvas>()) DrawBranch(below);
    }
    if (clips) PopClip();
    _inherited = outer;
}

void CanvasPainter::DrawRenderers(const GameObject& object) {
    float alpha = 1.0f;
    for (const auto& component : object.components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer || !renderer->isLive()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(renderer)) {
            alpha *= graphic->color.a;
            if (graphic->color.a <= 0.0f || !graphic->rectTransform().screenRect().Overlaps(_inherited.visible))
                continue;
        }
        renderer->Draw(*this);
    }
    // Applied after the loop, so the object's own graphics are not faded by each other. One at
    // alpha 0.5 halves everything below, even if it was itself outside the visible area.
    _inherited.tint.a *= alpha;
}

void CanvasPainter::DrawPicture(const Picture* picture, const Rect& area, const Affine& toView, Color tint) {
    // The squeeze stands on the left because it works in screen pixels, after the widget's own
    // transform.
    _target.DrawPicture(picture, area, _inherited.squeeze * toView, _inherited.tint * tint);
}

void CanvasPainter::DrawSliced(const Picture& picture, const Rect& area, float pixelSize, const Affine& toView,
                               Color tint) {
    _target.DrawSliced(picture, area, pixelSize, _inherited.squeeze * toView, _inherited.tint * tint);
}

void CanvasPainter::DrawMesh(const Mesh& mesh, const Picture* texture, const Affine& toView, Color tint) {
    _target.DrawMesh(mesh, texture, _inherited.squeeze * toView, _inherited.tint * tint);
}

void CanvasPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Affine& toView) {
    TextStyle tinted = style;
    tinted.color = _inherited.tint * style.color;
    tinted.outlineColor = _inherited.tint * style.outlineColor;
    _target.DrawText(text, tinted, area, _inherited.squeeze * toView);
}

}  // namespace inkpaw
