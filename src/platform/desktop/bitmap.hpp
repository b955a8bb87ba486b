#pragma once

#include <filesystem>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/desktop/sdl.hpp"
#include "platform/desktop/viewport.hpp"

namespace inkpaw {

struct Picture;

/// Red, green, blue and alpha; the colour is premultiplied.
using Pixel = glm::u8vec4;

/// Pixels in memory, row by row from the top.
struct Bitmap {
    explicit Bitmap(PixelSize pixelSize = {});

    /// Stretches the picture to exactly this size. Throws `std::runtime_error` when its file cannot be drawn.
    static Bitmap Rasterise(const Picture& picture, PixelSize size);

    PixelSize size;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Half as wide and high. The sides must be even.
    Bitmap Halved() const;
    /// With its outermost pixels repeated once on every side.
    Bitmap Framed() const;

    /// The surface shares the bitmap's pixels.
    Owned<SDL_Surface> AsSurface();
    void SavePng(const std::filesystem::path& file);
};

}  // namespace inkpaw
