#include "platform/render/text_renderer.hpp"

#include "platform/scene/transform.hpp"

namespace inkpaw {
namespace {

/// Wider than any text, so that none is shrunk. World units.
constexpr float kRoom = 1000.0f;

}  // namespace

void TextRenderer::Draw(Painter& painter) const {
    TextStyle centred = style;
    centred.align = TextAlign::Center;
    painter.DrawText(text, centred, Rect::Around({}, Vector2{kRoom}), transform().localToWorld());
}

}  // namespace inkpaw
