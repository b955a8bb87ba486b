#pragma once

#include <span>
#include <vector>

#include "platform/physics/convex_piece.hpp"

namespace inkpaw {

/// Convex pieces that cover any outline, thickened by `skin`. Points that cannot be simulated are passed over, and an
/// outline that has no area becomes a thin stick or a speck.
std::vector<ConvexPiece> Decompose(std::span<const Vector2> outline, float skin);

}  // namespace inkpaw
