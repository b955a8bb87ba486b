#pragma once

#include <map>
#include <utility>

#include "platform/desktop/texture_store.hpp"

namespace inkpaw {

/// Rasterises each picture when it is first drawn, and again only when it has come to rest at a larger size.
class PictureCache {
public:
    explicit PictureCache(TextureStore& textures) : _textures(textures) {}

    /// `density` is how many pixels of the display a picture pixel covers while the camera rests.
    const Raster& Get(const Picture& picture, Wrap wrap, float density);
    void EndFrame();
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Raster raster;
        float density = 0.0f;
        /// The highest densities asked for.
        float askedNow = 0.0f;
        float askedBefore = 0.0f;
    };

    TextureStore& _textures;
    std::map<std::pair<const Picture*, Wrap>, Entry> _entries;
};

}  // namespace inkpaw
