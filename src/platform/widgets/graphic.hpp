#pragma once

#include <string>

#include "platform/render/mesh.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

struct Picture;
class RectTransform;

/// Something visible that fills the `RectTransform` of its object. Its alpha applies to the graphics below it too.
class Graphic : public Renderer {
public:
    Color color = kWhite;
    /// Whether a touch on the rectangle stops here, whatever the alpha. It goes to the nearest button or scroll view on
    /// or above the object.
    bool raycastTarget = false;

    RectTransform& rectTransform() const;
    /// The tween's target is this graphic.
    Tween Fade(Tweens& tweens, float alpha, float duration);

private:
    mutable RectTransform* _rectTransform = nullptr;
};

/// A picture, or without one a plain rectangle.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< Over the rectangle; a nine-slice picture keeps its border.
        Contain,  ///< As large as fits, undistorted.
        Cover,    ///< As small as covers, undistorted.
        Tile,
    };

    explicit Image(const Picture* picture = nullptr, Fit how = Fit::Stretch) : sprite(picture), fit(how) {}

    const Picture* sprite;
    Fit fit;

    /// Gives the rectangle the picture's own size.
    void SetNativeSize();
    void Draw(Painter& painter) const override;

private:
    void DrawTiled(Painter& painter, const Rect& area) const;

    mutable Mesh _tiles;
};

/// Text, which shrinks to the width of its rectangle.
class Label : public Graphic {
public:
    Label(std::string content, const TextStyle& textStyle) : text(std::move(content)), style(textStyle) {}

    std::string text;
    TextStyle style;

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
