#pragma once

#include <string_view>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

struct Mesh;
struct Picture;

enum class TextAlign { Left, Center, Right };

/// Lengths are in the units of the space that the text is drawn in.
struct TextStyle {
    float size = 48.0f;
    Color color = kWhite;
    Color outlineColor = kWhite;
    float outlineWidth = 0.0f;
    TextAlign align = TextAlign::Center;
};

/// What the scene draws on, back to front. Each call takes local coordinates (y upward) and the map from them to those
/// of the view.
class Painter {
public:
    virtual ~Painter() = default;

    /// From now on `visible` fills the screen. `restingHeight` is its height when the camera is not zooming, and
    /// decides how finely pictures are rasterised.
    virtual void SetView(const Rect& visible, float restingHeight) = 0;
    /// Until the matching `PopClip`, nothing shows outside `area`, which is in the view's coordinates.
    virtual void PushClip(const Rect& area) = 0;
    virtual void PopClip() = 0;

    /// Stretches the picture over `area`; without one, fills it with the tint.
    virtual void DrawPicture(const Picture* picture, const Rect& area, const Affine& toView, Color tint) = 0;
    /// Stretches only the middle of a nine-slice picture. A picture pixel of its border is `pixelSize` local units.
    virtual void DrawSliced(const Picture& picture, const Rect& area, float pixelSize, const Affine& toView,
                            Color tint) = 0;
    /// The texture repeats; without one, the mesh is plain.
    virtual void DrawMesh(const Mesh& mesh, const Picture* texture, const Affine& toView, Color tint) = 0;
    /// Centres the lines vertically in `area`. They break at '\n' only, and shrink when they are too wide for it.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Affine& toView) = 0;
};

}  // namespace inkpaw
