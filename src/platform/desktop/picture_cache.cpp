#include "platform/desktop/picture_cache.hpp"

#include <algorithm>
#include <bit>

#include "platform/render/picture.hpp"

namespace inkpaw {
namespace {

/// A picture may be shown this much larger than it was rasterised for, as a pulse or a bounce does.
constexpr float kHeadroom = 1.2f;
/// One that grows by less than this in a frame is at rest.
constexpr float kRestingGrowth = 1.005f;
/// Spare texels keep a picture crisp where it falls between pixels. A large one cannot afford them.
constexpr float kOversampling = 1.6f;
constexpr float kLargestOversampledArea = 360.0f * 360.0f;
constexpr float kLargestTileSide = 512.0f;

PixelSize RasterSize(const Picture& picture, Wrap wrap, float density) {
    Vector2 size = picture.size * density;
    if (size.x * size.y <= kLargestOversampledArea && wrap == Wrap::None) size *= kOversampling;
    const float largest = wrap == Wrap::None ? float{TextureStore::kLargestSide} : kLargestTileSide;
    size *= std::min(1.0f, largest / std::max(size.x, size.y));
    const PixelSize grains = glm::max(PixelSize{glm::round(size / float{Raster::kGrain})}, 1);
    if (wrap == Wrap::None) return grains * Raster::kGrain;
    return PixelSize{std::bit_ceil(static_cast<unsigned>(grains.x)), std::bit_ceil(static_cast<unsigned>(grains.y))} *
           Raster::kGrain;
}

}  // namespace

const Raster& PictureCache::Get(const Picture& picture, Wrap wrap, float density) {
    Entry& entry = _entries[{&picture, wrap}];
    entry.askedNow = std::max(entry.askedNow, density);
    const bool isOutgrown = density > entry.density * kHeadroom && density <= entry.askedBefore * kRestingGrowth;
    if (entry.raster.levels.empty() || isOutgrown) {
        const PixelSize size = RasterSize(picture, wrap, density);
        if (size.x > entry.raster.size.x || size.y > entry.raster.size.y) {
            entry.raster = _textures.Add(size, wrap, [picture, size] { return Bitmap::Rasterise(picture, size); });
        }
        entry.density = density;
    }
    return entry.raster;
}

void PictureCache::EndFrame() {
    for (auto& [key, entry] : _entries) entry.askedBefore = std::exchange(entry.askedNow, 0.0f);
}

}  // namespace inkpaw
