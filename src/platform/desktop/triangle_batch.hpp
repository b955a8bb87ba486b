#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/desktop/texture_store.hpp"

namespace inkpaw {

/// Gathers triangles and draws them in one call for as long as the texture stays the same. Plain triangles go with any
/// texture.
class TriangleBatch {
public:
    /// Throws `std::runtime_error` when the current context cannot run its shaders.
    TriangleBatch();
    ~TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;

    /// Sets up the context, whatever others have done to it, and restarts the count of draw calls.
    void Begin();
    /// Starts a shape, which is plain without a texture. Its indices count from its own first vertex.
    void BeginShape(TextureId texture);
    /// `position` runs from -1 to 1 across the viewport.
    void AddVertex(Vector2 position, Vector2 uv, Color color);
    void AddTriangles(std::span<const std::uint32_t> indices);
    void Flush();

    int drawCalls() const { return _drawCalls; }

private:
    struct Vertex {
        Vector2 position;
        /// z is 1 where the texture counts, and 0 where it does not.
        Vector3 uv;
        Pixel color;
    };

    unsigned int _program;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    TextureId _texture = 0;
    std::uint32_t _shapeStart = 0;
    bool _isShapeTextured = false;
    int _drawCalls = 0;
};

}  // namespace inkpaw
