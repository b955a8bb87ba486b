#pragma once

#include "data/data_map.hpp"
#include "platform/render/spline_shape.hpp"

namespace inkpaw {

class Assets;

/// The art of one theme.
struct _DataThemeTextureMap {
    const Picture* lineBorderUp = nullptr;
    const Picture* lineBorderDown = nullptr;
    const Picture* textureFillShape = nullptr;
    const Picture* backGround = nullptr;

    /// Throws `std::runtime_error` for a value that names no theme.
    static _DataThemeTextureMap Load(Assets& assets, _TypeThemeTexture type);
};

/// Throws `std::runtime_error` for a value that names no theme.
void RequireTheme(_TypeThemeTexture type);

/// The profile that a level's shapes share, before any theme is applied.
SplineProfile MakeShapeProfile();
void ApplyTheme(SplineProfile& profile, const _DataThemeTextureMap& theme);

/// A shape that turns is something to push, not ground, so it looks the same on every theme: full colour inside an
/// ink outline on every side.
SplineProfile MakeTurningShapeProfile(Assets& assets);

}  // namespace inkpaw
