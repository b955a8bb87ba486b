#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include "platform/desktop/bitmap.hpp"

namespace inkpaw {

/// An OpenGL texture's name; 0 is none.
using TextureId = unsigned int;

enum class Wrap : std::uint8_t { None, AlongU, Both };

/// Where a bitmap lies in a texture.
struct TextureRegion {
    TextureId texture = 0;
    /// The texture coordinates of its bottom left corner, and the way from there to its top right one.
    Vector2 origin{0.0f, 1.0f};
    Vector2 extent{1.0f, -1.0f};

    /// From a place in the bitmap, 0 to 1 with y upward, to texture coordinates.
    Vector2 At(Vector2 place) const { return origin + place * extent; }
};

/// A bitmap at its full size and at halves of it. Unlike mipmaps, these can share an atlas without bleeding.
struct Raster {
    /// So that it can be halved evenly, the sides of a bitmap are multiples of this.
    static constexpr int kGrain = 8;

    PixelSize size{};
    std::vector<TextureRegion> levels;

    /// The level that is sharpest without shimmering when it covers this many pixels of the display.
    const TextureRegion& LevelFor(Vector2 shownSize) const;
};

/// Owns the textures of the current context. Small bitmaps that do not repeat share the pages of an atlas.
class TextureStore {
public:
    /// No bitmap may be wider or higher.
    static constexpr int kLargestSide = 2048;

    TextureStore() = default;
    ~TextureStore() { Clear(); }
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Finds room for the bitmap that `paint` makes; for a large one that runs on a thread of its own. The sides of a
    /// bitmap that repeats must be powers of two.
    Raster Add(PixelSize size, Wrap wrap, std::function<Bitmap()> paint);
    /// Must come between adding a bitmap and drawing with it. Throws what its `paint` threw.
    void Upload();
    /// Ends every raster that was handed out.
    void Clear();

private:
    /// A row of an atlas page, filled from the left.
    struct Shelf {
        TextureId page;
        glm::ivec2 next;
        int height;
    };

    /// Where one level's pixels go.
    struct Slot {
        TextureId texture;
        glm::ivec2 corner;
    };

    /// A raster that has its room and awaits its pixels.
    struct Pending {
        std::future<std::vector<Bitmap>> levels;
        std::vector<Slot> slots;
    };

    TextureId Create(PixelSize size, Wrap wrap);
    Slot PlaceInAtlas(PixelSize size);
    Shelf& ShelfFor(PixelSize size);

    std::vector<TextureId> _textures;
    /// Those of the newest page.
    std::vector<Shelf> _shelves;
    std::vector<Pending> _pending;
};

}  // namespace inkpaw
