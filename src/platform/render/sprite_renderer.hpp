#pragma once

#include <optional>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

struct Picture;

/// Draws a picture centred on its object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Picture* picture = nullptr, int order = 0) : sprite(picture) { sortingOrder = order; }

    const Picture* sprite;
    Color color = kWhite;
    /// Local units; the picture's own size when absent. The border of a nine-slice picture keeps its width in the
    /// world, whatever the size and the object's scale.
    std::optional<Vector2> size;

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
