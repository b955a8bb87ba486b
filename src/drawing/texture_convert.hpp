#pragma once

#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

/// Pixels in memory, row by row from the bottom.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A picture that lies within a larger texture. Both rectangles are in pixels.
struct Sprite {
    const Texture& texture;
    Rect rect;
    /// Where its pixels are in `texture`.
    Rect textureRect;
};

/// Cuts a sprite out of its texture.
class _TextureConvert {
public:
    /// Throws `std::out_of_range` when the region leaves the texture or is larger than the sprite.
    static Texture ConvertSpriteToTexture(const Sprite& sprite);
};

}  // namespace inkpaw
