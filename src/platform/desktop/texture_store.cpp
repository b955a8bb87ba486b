#include "platform/desktop/texture_store.hpp"

#include <algorithm>

#include <GLES2/gl2.h>

namespace inkpaw {
namespace {

/// Narrow, because most shelves stay partly empty.
constexpr PixelSize kPage{TextureStore::kLargestSide / 2, TextureStore::kLargestSide};
/// A larger bitmap gets a texture of its own, and no halves: it is a backdrop, which is never shown small.
constexpr int kLargestAtlasArea = kPage.x * kPage.y / 5;
constexpr std::size_t kLevelCount = 4;
/// Beyond about this many texels to a pixel, bilinear filtering skips some.
constexpr float kMostTexelsPerPixel = 2.1f;

bool IsTooLargeForAtlas(PixelSize size) {
    return size.x * size.y > kLargestAtlasArea || size.x >= kPage.x || size.y >= kPage.y;
}

}  // namespace

const TextureRegion& Raster::LevelFor(Vector2 shownSize) const {
    const Vector2 ratio = Vector2{size} / shownSize;
    float texelsPerPixel = std::min(ratio.x, ratio.y);
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < levels.size(); ++level) texelsPerPixel /= 2.0f;
    return levels[level];
}

Raster TextureStore::Add(Bitmap bitmap, Wrap wrap) {
    Raster raster{bitmap.size};
    if (wrap == Wrap::None && IsTooLargeForAtlas(bitmap.size)) {
        raster.levels.push_back(AddAlone(std::move(bitmap), wrap));
        return raster;
    }
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        raster.levels.push_back(wrap == Wrap::None ? AddToAtlas(bitmap) : AddAlone(bitmap, wrap));
    }
    return raster;
}

TextureRegion TextureStore::AddAlone(Bitmap bitmap, Wrap wrap) {
    // Filtering into a clear last row is what smooths the lower edge of a strip.
    if (wrap == Wrap::AlongU && bitmap.size.y >= Raster::kGrain) {
        std::fill_n(&bitmap.at(0, bitmap.size.y - 1), bitmap.size.x, Pixel{0});
    }
    return {Create(bitmap.size, bitmap.pixels.data(), wrap)};
}

void TextureStore::Clear() {
    glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    _textures.clear();
    _shelves.clear();
}

TextureId TextureStore::Create(PixelSize size, const Pixel* pixels, Wrap wrap) {
    TextureId& texture = _textures.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap == Wrap::None ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap == Wrap::Both ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// The frame keeps the filter from reaching a neighbour.
TextureRegion TextureStore::AddToAtlas(const Bitmap& bitmap) {
    const Bitmap framed = bitmap.Framed();
    Shelf& shelf = ShelfFor(framed.size);
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += framed.size.x;
    glBindTexture(GL_TEXTURE_2D, shelf.page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, framed.size.x, framed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.pixels.data());
    const Vector2 origin{corner.x + 1, corner.y + 1 + bitmap.size.y};
    return {shelf.page, origin / Vector2{kPage}, Vector2{bitmap.size.x, -bitmap.size.y} / Vector2{kPage}};
}

TextureStore::Shelf& TextureStore::ShelfFor(PixelSize size) {
    const auto fitting = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
        const bool isSnug = shelf.height >= size.y && shelf.height <= size.y + size.y / 2 + Raster::kGrain;
        return isSnug && shelf.next.x + size.x <= kPage.x;
    });
    if (fitting != _shelves.end()) return *fitting;
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        const int top = last.next.y + last.height;
        if (top + size.y <= kPage.y) return _shelves.emplace_back(Shelf{last.page, {0, top}, size.y});
    }
    return _shelves.emplace_back(Shelf{Create(kPage, nullptr, Wrap::None), {0, 0}, size.y});
}

}  // namespace inkpaw
