/*
 * Fills and empties the lists of a mesh; `Clear` leaves `isStrip` and `isRibbon` as they are, so a
 * mesh that is rebuilt stays of its kind.
 */
#include "platform/render/mesh.hpp"

#include <cmath>
#include <numbers>

namespace inkpaw {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    feather.clear();
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

Mesh Mesh::Disc(float radius) {
    constexpr std::uint32_t kSides = 48;
    Mesh disc;
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        disc.vertices.push_back(radius * Vector2{std::cos(angle), std::sin(angle)});
        // The fan from vertex 0 starts at the third vertex, so 48 sides make 46 triangles.
        if (i >= 2) disc.triangles.insert(disc.triangles.end(), {0, i - 1, i});
    }
    disc.uv = disc.vertices;
    return disc;
}

}  // namespace inkpaw
