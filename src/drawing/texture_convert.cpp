/*
 * Copies a sprite's pixels into a texture of the sprite's full size, row by row, after checking
 * that source and target have room for them.
 */
#include "drawing/texture_convert.hpp"

#include <algorithm>
#include <stdexcept>

namespace inkpaw {

Texture _TextureConvert::ConvertSpriteToTexture(const Sprite& sprite) {
    const Texture& source = sprite.texture;
    const glm::ivec2 size{sprite.rect.size()};
    const glm::ivec2 corner{sprite.textureRect.min};
    const glm::ivec2 region{sprite.textureRect.size()};
    const auto fits = [](int start, int length, int room) {
        return start >= 0 && length >= 0 && start + length <= room;
    };
    if (!fits(corner.x, region.x, source.width) || !fits(corner.y, region.y, source.height) || region.x > size.x ||
        region.y > size.y) {
        throw std::out_of_range("the sprite's region does not fit");
    }

    // Starts out transparent. A region smaller than the sprite fills the corner at (0, 0), and the
    // rest stays clear.
    Texture cut{size.x, size.y, std::vector(static_cast<std::size_t>(size.x * size.y), kWhite.WithAlpha(0.0f))};
    for (std::ptrdiff_t row = 0; row < region.y; ++row) {
        // In a source 10 wide, with the corner at (2, 3), row 1 starts at (3 + 1) * 10 + 2 = 42.
        std::copy_n(source.pixels.begin() + (corner.y + row) * source.width + corner.x, region.x,
                    cut.pixels.begin() + row * cut.width);
    }
    return cut;
}

}  // namespace inkpaw
