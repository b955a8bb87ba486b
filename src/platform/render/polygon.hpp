#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

/// A quarter turn anticlockwise.
inline Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

/// Of length 1. The two points must differ.
inline Vector2 Heading(Vector2 from, Vector2 to) {
    return glm::normalize(to - from);
}

/// The turn from one direction to another, in radians anticlockwise from -pi to pi.
float TurnBetween(Vector2 from, Vector2 to);
Vector2 Turned(Vector2 vector, float radians);

/// The way from a corner to where the two lines meet that run 1 to the left of its edges, which have the given
/// headings. It is cut short at a hairpin.
Vector2 Mitre(Vector2 headingIn, Vector2 headingOut);

/// Three indices for each triangle that fills an anticlockwise outline. One that crosses itself is filled in part.
std::vector<std::uint32_t> TriangulateOutline(std::span<const Vector2> outline);

}  // namespace inkpaw
