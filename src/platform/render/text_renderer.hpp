#pragma once

#include <string>

#include "platform/render/painter.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

/// Draws text in the world, centred on its object. The style's lengths are world units.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextStyle style;

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
