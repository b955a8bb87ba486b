#include "platform/desktop/texture_store.hpp"

#include <algorithm>
#include <utility>

#include <GLES2/gl2.h>

namespace inkpaw {
namespace {

/// Narrow, because most shelves stay partly empty. Higher pages cost memory, and lower ones draw calls.
constexpr PixelSize kPage{1024, 1536};
/// A larger bitmap gets a texture of its own, and no halves: it is a backdrop, which is never shown small.
constexpr int kLargestAtlasArea = 648 * 648;
constexpr std::size_t kLevelCount = 4;
/// Beyond about this many texels to a pixel, bilinear filtering skips some.
constexpr float kMostTexelsPerPixel = 2.1f;
/// A smaller bitmap is painted sooner than a thread is started.
constexpr int kSmallestThreadedArea = 128 * 128;

bool IsTooLargeForAtlas(PixelSize size) {
    return size.x * size.y > kLargestAtlasArea || size.x >= kPage.x || size.y >= kPage.y;
}

bool IsInAtlas(PixelSize size, Wrap wrap) {
    return wrap == Wrap::None && !IsTooLargeForAtlas(size);
}

std::size_t LevelCount(PixelSize size, Wrap wrap) {
    return wrap == Wrap::None && IsTooLargeForAtlas(size) ? 1 : kLevelCount;
}

std::vector<Bitmap> LevelsOf(Bitmap whole, Wrap wrap) {
    const PixelSize size = whole.size;
    std::vector<Bitmap> levels;
    levels.push_back(std::move(whole));
    while (levels.size() < LevelCount(size, wrap)) levels.push_back(levels.back().Halved());
    for (Bitmap& level : levels) {
        // The frame keeps the filter from reaching a neighbour.
        if (IsInAtlas(size, wrap)) level = level.Framed();
        // Filtering into a clear last row is what smooths the lower edge of a strip.
        if (wrap == Wrap::AlongU && level.size.y >= Raster::kGrain) {
            std::fill_n(&level.at(0, level.size.y - 1), level.size.x, Pixel{0});
        }
    }
    return levels;
}

}  // namespace

const TextureRegion& Raster::LevelFor(Vector2 shownSize) const {
    const Vector2 ratio = Vector2{size} / shownSize;
    float texelsPerPixel = std::min(ratio.x, ratio.y);
    std::size_t level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < levels.size(); ++level) texelsPerPixel /= 2.0f;
    return levels[level];
}

Raster TextureStore::Add(PixelSize size, Wrap wrap, std::function<Bitmap()> paint) {
    const auto policy = size.x * size.y < kSmallestThreadedArea ? std::launch::deferred : std::launch::async;
    Pending pending{std::async(policy, [job = std::move(paint), wrap] { return LevelsOf(job(), wrap); })};
    Raster raster{size};
    for (PixelSize level = size; raster.levels.size() < LevelCount(size, wrap); level /= 2) {
        if (IsInAtlas(size, wrap)) {
            const Slot& slot = pending.slots.emplace_back(PlaceInAtlas(level + 2));
            const Vector2 origin{slot.corner.x + 1, slot.corner.y + 1 + level.y};
            raster.levels.push_back(
                {slot.texture, origin / Vector2{kPage}, Vector2{level.x, -level.y} / Vector2{kPage}});
        } else {
            raster.levels.push_back({pending.slots.emplace_back(Slot{Create(level, wrap), {}}).texture});
        }
    }
    _pending.push_back(std::move(pending));
    return raster;
}

// The small ones come first, because they are painted here while the threads are at work.
void TextureStore::Upload() {
    std::vector<Pending> all = std::exchange(_pending, {});
    std::partition(all.begin(), all.end(), [](const Pending& pending) {
        return pending.levels.wait_for(std::chrono::seconds{0}) != std::future_status::timeout;
    });
    for (Pending& pending : all) {
        for (auto slot = pending.slots.begin(); const Bitmap& level : pending.levels.get()) {
            glBindTexture(GL_TEXTURE_2D, slot->texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, slot->corner.x, slot->corner.y, level.size.x, level.size.y, GL_RGBA,
                            GL_UNSIGNED_BYTE, level.pixels.data());
            ++slot;
        }
    }
}

void TextureStore::Clear() {
    glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    _textures.clear();
    _shelves.clear();
    _pending.clear();
}

TextureId TextureStore::Create(PixelSize size, Wrap wrap) {
    TextureId& texture = _textures.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap == Wrap::None ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap == Wrap::Both ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

TextureStore::Slot TextureStore::PlaceInAtlas(PixelSize size) {
    Shelf& shelf = ShelfFor(size);
    const Slot slot{shelf.page, shelf.next};
    shelf.next.x += size.x;
    return slot;
}

TextureStore::Shelf& TextureStore::ShelfFor(PixelSize size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool hasRoom = shelf.height >= size.y && shelf.next.x + size.x <= kPage.x;
        if (hasRoom && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    const bool isSnug = lowest && lowest->height <= size.y + size.y / 2 + Raster::kGrain;
    if (isSnug) return *lowest;
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        const int top = last.next.y + last.height;
        if (top + size.y <= kPage.y) return _shelves.emplace_back(Shelf{last.page, {0, top}, size.y});
    }
    if (lowest) return *lowest;
    // The gaps of a full page stay empty, so that what is first seen together lies together and shares a draw call.
    _shelves.clear();
    return _shelves.emplace_back(Shelf{Create(kPage, Wrap::None), {0, 0}, size.y});
}

}  // namespace inkpaw
