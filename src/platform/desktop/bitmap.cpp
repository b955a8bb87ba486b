/*
 * Draws SVG pictures into pixel buffers at an exact size, and derives smaller or bordered copies
 * from them. `Rasterise` rewrites the root tag, lets SDL_image draw the text and stores the result
 * with premultiplied alpha. `Halved` relies on that, because plain averages of premultiplied
 * pixels give transparent ones no say in the colour.
 */
#include "platform/desktop/bitmap.hpp"

#include <algorithm>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/render/picture.hpp"
#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

constexpr int kOpaque = 255;

// Left to itself the library keeps the aspect and rounds the size up, which puts a faint seam on every tile. It takes
// the last of two attributes of one name.
std::string ResizedSvg(const Picture& picture, PixelSize size) {
    const Bytes bytes = ReadFile(picture.file, kMaxPictureBytes);
    std::string svg(bytes.begin(), bytes.end());
    // The attributes go just before the root tag's closing bracket; if none is found, they land at
    // the end of the text.
    const std::size_t rootEnd = std::min(svg.find('>', svg.find("<svg")), svg.size());
    return svg.insert(rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none")",
                                           size.x, size.y, picture.size.x, picture.size.y));
}

Pixel Premultiplied(Pixel straight) {
    if (straight.a == kOpaque) return straight;
    // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
    // plain division gives 1.
    return {(glm::ivec3{straight} * int{straight.a} + kOpaque / 2) / kOpaque, straight.a};
}

}  // namespace

Bitmap::Bitmap(PixelSize pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x * size.y)) {}

Bitmap Bitmap::Rasterise(const Picture& picture, PixelSize size) {
    const std::string svg = ResizedSvg(picture, size);
    // The stream reads straight from `svg`, which must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Owned<SDL_Surface> surface = Own(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    // The copy below trusts the requested size, so a surface of another size must not get past
    // here.
    if (!surface || PixelSize{surface->w, surface->h} != size) ThrowSdlError("cannot draw " + picture.file.string());

    Bitmap bitmap{size};
    for (int y = 0; y < size.y; ++y) {
        // The pitch counts bytes, including any padding at the end of a row, so the offset is
        // divided down to pixels.
        const Pixel* row = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / int{sizeof(Pixel)};
        std::transform(row, row + size.x, &bitmap.at(0, y), Premultiplied);
    }
    return bitmap;
}

// Both sides must be even, since an odd one would make the last step read past the edge.
Bitmap Bitmap::Halved() const {
    Bitmap half{size / 2};
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            const glm::ivec4 sum = glm::ivec4{at(x, y)} + glm::ivec4{at(x + 1, y)} + glm::ivec4{at(x, y + 1)} +
                                   glm::ivec4{at(x + 1, y + 1)};
            // Adding 2 rounds to the nearest value: 0, 0, 255 and 255 give 512 / 4 = 128.
            half.at(x / 2, y / 2) = (sum + 2) / 4;
        }
    }
    return half;
}

// Adds a border one pixel wide that repeats the nearest edge pixel; clamping the row fills the
// corners too. The bitmap must not be empty.
Bitmap Bitmap::Framed() const {
    Bitmap framed{size + 2};
    for (int y = 0; y < framed.size.y; ++y) {
        const Pixel* row = &at(0, std::clamp(y - 1, 0, size.y - 1));
        framed.at(0, y) = row[0];
        std::copy_n(row, size.x, &framed.at(1, y));
        framed.at(size.x + 1, y) = row[size.x - 1];
    }
    return framed;
}

// The surface borrows `pixels` without copying, so the bitmap must outlive it and keep its buffer
// in place.
Owned<SDL_Surface> Bitmap::AsSurface() {
    constexpr int kBytes = sizeof(Pixel);
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 8 * kBytes, size.x * kBytes,
                                                  SDL_PIXELFORMAT_RGBA32));
}

void Bitmap::SavePng(const std::filesystem::path& file) {
    if (IMG_SavePNG(AsSurface().get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace inkpaw
