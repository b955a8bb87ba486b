#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "platform/desktop/texture_store.hpp"
#include "platform/storage/bytes.hpp"

struct _TTF_Font;

namespace inkpaw {

/// The characters of one font, each rasterised once at a size that serves all text. Lengths are in ems.
class GlyphCache {
public:
    struct Glyph {
        /// Without levels for a blank.
        Raster raster;
        /// From the pen's place on the baseline.
        Rect area;
        float advance = 0.0f;
    };

    /// Throws `std::runtime_error` when the font cannot be read.
    GlyphCache(TextureStore& textures, const std::filesystem::path& fontFile);

    /// Forgets all glyphs; new ones will be this many pixels to the em.
    void Reset(int emPixels);
    /// With an `outline` width, the band of that width on both sides of the character's edge.
    const Glyph& Get(char32_t character, float outline = 0.0f);
    float capHeight() const { return _capHeight; }

private:
    Glyph Rasterise(char32_t character, int outlinePixels);

    TextureStore& _textures;
    /// What the font reads from, for as long as it lives.
    Bytes _fontFile;
    Owned<_TTF_Font> _font;
    float _emPixels = 1.0f;
    float _capHeight = 0.0f;
    std::map<std::pair<char32_t, int>, Glyph> _glyphs;
};

}  // namespace inkpaw
