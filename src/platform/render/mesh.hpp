#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

struct Picture;

/// Flat triangles, three indices each, of either winding.
struct Mesh {
    std::vector<Vector2> vertices;
    std::vector<std::uint32_t> triangles;
    /// One for each vertex, or none. The texture repeats once per unit, and v runs upward.
    std::vector<Vector2> uv;
    /// One for each vertex, or none for white.
    std::vector<Color> colors;

    /// A disc about the origin whose texture coordinates equal its vertices.
    static Mesh Disc(float radius);
};

/// How a mesh or a line is painted. Renderers point at it, so a change shows on all that share it.
struct Material {
    const Picture* mainTexture = nullptr;
    Color color = kWhite;
    /// Lines only: a rim of this colour and width (world units) on both sides.
    Color rimColor = kWhite;
    float rimWidth = 0.0f;
};

}  // namespace inkpaw
