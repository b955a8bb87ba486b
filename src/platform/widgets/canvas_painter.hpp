#pragma once

#include "platform/render/painter.hpp"

namespace inkpaw {

class Canvas;
class GameObject;

/// Draws a canvas in the order of its hierarchy. It stands between the widgets and the real painter, and passes on what
/// they inherit from above: fading, and the look of a pressed button.
class CanvasPainter : private Painter {
public:
    /// `pressed` is the object of the button that is held down, if any.
    CanvasPainter(Painter& target, const GameObject* pressed) : _target(target), _pressed(pressed) {}

    void Draw(const Canvas& canvas);

private:
    struct Inherited {
        Color tint = kWhite;
        Affine squeeze;
        Rect visible;
    };

    void DrawBranch(const GameObject& object);
    void DrawRenderers(const GameObject& object);

    void SetView(const Rect& visible, float restingHeight) override { _target.SetView(visible, restingHeight); }
    void PushClip(const Rect& area) override { _target.PushClip(area); }
    void PopClip() override { _target.PopClip(); }
    void DrawPicture(const Picture* picture, const Rect& area, const Affine& toView, Color tint) override;
    void DrawSliced(const Picture& picture, const Rect& area, float pixelSize, const Affine& toView,
                    Color tint) override;
    void DrawMesh(const Mesh& mesh, const Picture* texture, const Affine& toView, Color tint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Affine& toView) override;

    Painter& _target;
    const GameObject* _pressed;
    Inherited _inherited;
};

}  // namespace inkpaw
