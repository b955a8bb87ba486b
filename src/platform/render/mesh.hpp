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
    /// One for each vertex, or none: a nudge whose length is in pixels of the display. Between a vertex and a clear
    /// twin that is nudged one pixel further out, an edge is smooth at every zoom.
    std::vector<Vector2> feather;
    /// The texture repeats along u only.
    bool isStrip = false;
    /// The vertices are pairs that lie across a line without a texture, whose two edges are smooth at every zoom.
    bool isRibbon = false;

    /// Empties the mesh and keeps its memory.
    void Clear();
    /// Adds two triangles between four vertices that are given in order round the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// A disc about the origin whose texture coordinates equal its vertices.
    static Mesh Disc(float radius);
};

struct TexturedMesh {
    const Picture* texture = nullptr;
    Mesh mesh;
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
