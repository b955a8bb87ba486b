#pragma once

#include <glm/common.hpp>

#include "platform/base/math.hpp"

namespace inkpaw {

using PixelSize = glm::ivec2;

/// A rectangle of a window's pixels, from its bottom left corner.
struct Viewport {
    glm::ivec2 origin{};
    PixelSize size{};

    /// The largest part of this one, in its middle, that has the given width over height.
    Viewport Letterboxed(float aspect) const {
        const Vector2 room{size};
        const Vector2 fitted = glm::min(room, Vector2{room.y * aspect, room.x / aspect});
        const PixelSize inner = glm::max(PixelSize{glm::round(fitted)}, 1);
        return {origin + (size - inner) / 2, inner};
    }

    /// Where a pixel of the window falls on a screen of `screenSize` that is shown here.
    Vector2 ToScreen(Vector2 pixel, Vector2 screenSize) const {
        return (pixel - Vector2{origin}) * screenSize / Vector2{size};
    }

    bool operator==(const Viewport&) const = default;
};

}  // namespace inkpaw
