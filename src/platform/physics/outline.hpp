#pragma once

#include <span>
#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

/// The corners of a closed shape that does not cross itself, anticlockwise.
using Ring = std::vector<Vector2>;

/// The outer rings of all that `outline` encloses, thickened by `skin`. The outline may cross itself, be flat or repeat
/// points. Holes are filled, and corners that hardly change the shape are left out.
std::vector<Ring> OuterRings(std::span<const Vector2> outline, float skin);

}  // namespace inkpaw
