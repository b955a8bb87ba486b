/*
 * Holds colours as four floats and tints or blends them channel by channel, without clamping.
 */
#pragma once

#include <cstdint>

namespace inkpaw {

/// A colour with straight (not premultiplied) alpha; each channel runs from 0 to 1.
struct Color {
    // The defaults make opaque white, which leaves a colour unchanged when used as a tint.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // For 0xFF8000 the channels are 255, 128 and 0, which give 1, about 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), 1.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Gives `from` at 0 and `to` at 1; a `t` outside that range extrapolates.
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace inkpaw
