/*
 * Turns an area mesh into a list of anticlockwise cells, then cuts each incoming triangle against
 * the cells whose bounds it overlaps. `AddTriangle` loads the triangle into `_piece`, and three
 * calls of `KeepLeftOf` trim it, one for each edge of the cell, with `_kept` as the spare buffer.
 * What is left in each cell gets vertices of its own in the mesh.
 */
#include "platform/render/stencil.hpp"

#include <glm/common.hpp>

namespace inkpaw {
namespace {

Rect BoundsOf(Vector2 a, Vector2 b, Vector2 c) {
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

// Strict, so bounds that only touch do not count.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

Stencil::Stencil(const Mesh& area) {
    for (std::size_t i = 0; i + 2 < area.triangles.size(); i += 3) {
        const Vector2 a = area.vertices[area.triangles[i]];
        const Vector2 b = area.vertices[area.triangles[i + 1]];
        const Vector2 c = area.vertices[area.triangles[i + 2]];
        // Only an anticlockwise cell has its inside on the left of all three edges, so clockwise
        // and zero-area triangles are dropped.
        if (Cross(b - a, c - b) > 0.0f) _cells.push_back({{a, b, c}, BoundsOf(a, b, c)});
    }
}

void Stencil::AddTriangle(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c) {
    const Rect bounds = BoundsOf(a.position, b.position, c.position);
    for (const Cell& cell : _cells) {
        if (!Overlap(bounds, cell.bounds)) continue;
        _piece = {a, b, c};
        for (std::size_t i = 0; i < 3; ++i) KeepLeftOf(cell.corners[i], cell.corners[(i + 1) % 3]);
        if (_piece.size() < 3) continue;

        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t i = 0; i < _piece.size(); ++i) {
            mesh.vertices.push_back(_piece[i].position);
            mesh.uv.push_back(_piece[i].uv);
            // A fan around the first corner: five corners give triangles 0-1-2, 0-2-3 and 0-3-4.
            if (i >= 2) mesh.triangles.insert(mesh.triangles.end(), {first, first + i - 1, first + i});
        }
    }
}

void Stencil::AddQuad(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void Stencil::KeepLeftOf(Vector2 from, Vector2 to) {
    _kept.clear();
    for (std::size_t i = 0; i < _piece.size(); ++i) {
        const Corner& here = _piece[i];
        const Corner& next = _piece[(i + 1) % _piece.size()];
        const float sideHere = Cross(to - from, here.position - from);
        const float sideNext = Cross(to - from, next.position - from);
        if (sideHere >= 0.0f) _kept.push_back(here);
        if ((sideHere >= 0.0f) == (sideNext >= 0.0f)) continue;
        // One side is negative and the other is not, so the divisor cannot be zero. Sides of 3 and
        // -1 give 0.75, three quarters of the way to `next`.
        const float t = sideHere / (sideHere - sideNext);
        _kept.push_back({glm::mix(here.position, next.position, t), glm::mix(here.uv, next.uv, t)});
    }
    _piece.swap(_kept);
}

}  // namespace inkpaw
