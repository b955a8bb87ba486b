#pragma once

#include <vector>

namespace inkpaw {

struct Picture;

/// The fills that drawn shapes can have, in shop order.
struct _TextureThemeLineFill {
    std::vector<const Picture*> listTextureThemeLineFill;
};

}  // namespace inkpaw
