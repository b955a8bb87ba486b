#pragma once

#include <filesystem>
#include <string>

#include "platform/base/math.hpp"

namespace inkpaw {

/// How large an SVG file may be: far more than any drawing of the game takes.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{4} << 20;

/// How many picture pixels make one world unit.
inline constexpr float kPixelsPerUnit = 100.0f;

/// An SVG file, which the display rasterises when it is first drawn. It serves as a sprite and as a repeating texture.
struct Picture {
    /// The widths of a nine-slice frame, in picture pixels.
    struct Border {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;

        bool operator==(const Border&) const = default;
    };

    /// As it was asked for: "ui/coin".
    std::string name;
    std::filesystem::path file;
    /// Picture pixels.
    Vector2 size{};
    Border border{};

    bool isSliced() const { return border != Border{}; }
};

}  // namespace inkpaw
