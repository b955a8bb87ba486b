/*
 * Loads the pictures of a theme and puts them into the profile from which shapes are drawn.
 * `MakeShapeProfile` lays out empty sprite slots, and `ApplyTheme` or `MakeTurningShapeProfile`
 * fills them. The profile stores pointers to the pictures, not copies.
 */
#include "world/theme.hpp"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/storage/assets.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

/// In the order of `_TypeThemeTexture`.
constexpr std::array kThemeFolders{"home", "bathroom", "kitchen", "park"};
// Must not exceed the number of ranges in `MakeShapeProfile`, or `at` throws in `ApplyTheme`.
constexpr std::size_t kAngleRanges = 2;

}  // namespace

void RequireTheme(_TypeThemeTexture type) {
    if (static_cast<std::size_t>(type) >= kThemeFolders.size()) {
        throw std::runtime_error("Type theme texture don't exist in th filemap");
    }
}

_DataThemeTextureMap _DataThemeTextureMap::Load(Assets& assets, _TypeThemeTexture type) {
    // Has to come first, because the folder lookup below does no bounds check. Value 1, for
    // example, leads to `themes/bathroom/border_up`.
    RequireTheme(type);
    const auto picture = [&](std::string_view name) {
        return &assets.GetPicture(fmt::format("themes/{}/{}", kThemeFolders[static_cast<std::size_t>(type)], name));
    };
    return {picture("border_up"), picture("border_down"), picture("fill"), picture("background")};
}

SplineProfile MakeShapeProfile() {
    return {.angleRanges = {{-180.0f, 0.0f, {nullptr, nullptr}}, {0.0f, 180.0f, {nullptr, nullptr}}}};
}

SplineProfile MakeTurningShapeProfile(Assets& assets) {
    const Picture* outline = &assets.GetPicture("world/turning_border");
    SplineProfile profile = MakeShapeProfile();
    // With the same outline in both slots, the border picked for an edge makes no difference.
    for (auto& range : profile.angleRanges) range.sprites = {outline, outline};
    profile.fillTexture = &assets.GetPicture("world/turning_fill");
    return profile;
}

void ApplyTheme(SplineProfile& profile, const _DataThemeTextureMap& theme) {
    for (std::size_t range = 0; range < kAngleRanges; ++range) {
        // Both ranges get the same pair, so the border depends on the sprite index and not on the
        // angle range.
        auto& sprites = profile.angleRanges.at(range).sprites;
        sprites.at(kBorderUp) = theme.lineBorderUp;
        sprites.at(kBorderDown) = theme.lineBorderDown;
    }
    profile.fillTexture = theme.textureFillShape;
}

}  // namespace inkpaw
