/*
 * Rasterises characters of one font on first use and keeps them by character and outline width.
 * Reset sets the em size that all measures are divided by, so it must come before Get and drops
 * what was made at the old size. Each glyph is rendered by SDL_ttf, trimmed to its ink, given a
 * clear margin and handed to the texture store, with its area and advance in ems.
 */
#include "platform/desktop/glyph_cache.hpp"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

/// Clear pixels round a glyph, enough for its smallest level.
constexpr int kMargin = Raster::kGrain;
// In ems; wider outlines are cut to this.
constexpr float kWidestOutline = 0.5f;

/// How large the font file may be: far more than one typeface takes.
constexpr std::size_t kMaxFontBytes = std::size_t{8} << 20;

/// Reads from `bytes`, which must outlive it.
Owned<TTF_Font> OpenFont(const std::filesystem::path& file, const Bytes& bytes) {
    if (TTF_Init() != 0) ThrowSdlError("cannot draw text");
    // The font frees the stream when it closes. Size 1 only serves until Reset sets the real one.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 1);
    if (!font) {
        // No owner exists yet to undo TTF_Init.
        TTF_Quit();
        ThrowSdlError("cannot read the font " + file.string());
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, [](TTF_Font* opened) {
                TTF_CloseFont(opened);
                TTF_Quit();
            }};
}

Uint8 CoverageAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes, and rows may be padded.
    const Uint32 pixel = static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / int{sizeof(Uint32)} + x];
    return static_cast<Uint8>(pixel >> surface.format->Ashift);
}

SDL_Rect InkBounds(const SDL_Surface& surface) {
    glm::ivec2 low{surface.w, surface.h};
    glm::ivec2 high{0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    // Without ink the width is zero or negative, which Rasterise checks for.
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Bitmap CutOut(const SDL_Surface& surface, const SDL_Rect& ink) {
    // Rounds up to whole grains: with a grain of 8, ink 10 wide needs 10 + 16 = 26 and gets 32.
    Bitmap bitmap{(PixelSize{ink.w, ink.h} + 2 * kMargin + Raster::kGrain - 1) / Raster::kGrain * Raster::kGrain};
    for (int y = 0; y < ink.h; ++y) {
        // Coverage fills all four channels, giving premultiplied white that a tint can colour.
        for (int x = 0; x < ink.w; ++x)
            bitmap.at(kMargin + x, kMargin + y) = Pixel{CoverageAt(surface, ink.x + x, ink.y + y)};
    }
    return bitmap;
}

}  // namespace

GlyphCache::GlyphCache(TextureStore& textures, const std::filesystem::path& fontFile)
    : _textures(textures), _fontFile(ReadFile(fontFile, kMaxFontBytes)), _font(OpenFont(fontFile, _fontFile)) {}

void GlyphCache::Reset(int emPixels) {
    _glyphs.clear();
    _emPixels = static_cast<float>(emPixels);
    TTF_SetFontSize(_font.get(), emPixels);
    TTF_SetFontOutline(_font.get(), 0);
    int top = 0;
    TTF_GlyphMetrics32(_font.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = static_cast<float>(top) / _emPixels;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, float outline) {
    // Outlines that round to the same whole pixel share a glyph.
    const std::pair key{character, static_cast<int>(std::lround(std::min(outline, kWidestOutline) * _emPixels))};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    return _glyphs.emplace(key, Rasterise(key.first, key.second)).first->second;
}

GlyphCache::Glyph GlyphCache::Rasterise(char32_t character, int outlinePixels) {
    glm::ivec2 low{};
    glm::ivec2 high{};
    int advance = 0;
    // Measured without the outline, so outlined and plain glyphs advance alike and stay aligned.
    TTF_SetFontOutline(_font.get(), 0);
    TTF_GlyphMetrics32(_font.get(), character, &low.x, &high.x, &low.y, &high.y, &advance);
    Glyph glyph{.advance = static_cast<float>(advance) / _emPixels};

    TTF_SetFontOutline(_font.get(), outlinePixels);
    const Owned<SDL_Surface> surface = Own(TTF_RenderGlyph32_Blended(_font.get(), character, {255, 255, 255, 255}));
    const SDL_Rect ink = surface ? InkBounds(*surface) : SDL_Rect{};
    if (ink.w <= 0) return glyph;

    // An outline grows evenly, so it shares its middle with the plain glyph.
    Bitmap bitmap = CutOut(*surface, ink);
    // Plain ink from 2 to 12 that an outline widens to 18 starts at (14 - 18) / 2 = -2, before the
    // margin.
    const Vector2 topLeft = Vector2{low + high + glm::ivec2{-ink.w, ink.h}} / 2.0f + Vector2{-kMargin, kMargin};
    glyph.area = {(topLeft - Vector2{0, bitmap.size.y}) / _emPixels, (topLeft + Vector2{bitmap.size.x, 0}) / _emPixels};
    // The callback holds its own copy, as the local bitmap ends with this call.
    glyph.raster = _textures.Add(bitmap.size, Wrap::None, [bitmap] { return bitmap; });
    return glyph;
}

}  // namespace inkpaw
