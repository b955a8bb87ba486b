#pragma once

#include <array>
#include <vector>

#include "platform/render/mesh.hpp"

namespace inkpaw {

/// Cuts textured triangles down to the area that a mesh of anticlockwise triangles covers.
class Stencil {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    explicit Stencil(const Mesh& area);

    /// Adds the part of the triangle that lies inside to `mesh`.
    void AddTriangle(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c);
    void AddQuad(Mesh& mesh, const Corner& a, const Corner& b, const Corner& c, const Corner& d);

private:
    struct Cell {
        std::array<Vector2, 3> corners;
        Rect bounds;
    };

    void KeepLeftOf(Vector2 from, Vector2 to);

    std::vector<Cell> _cells;
    std::vector<Corner> _piece;
    std::vector<Corner> _kept;
};

}  // namespace inkpaw
