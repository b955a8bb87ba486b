#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"
#include "platform/desktop/texture_store.hpp"

namespace inkpaw {

/// Gathers shapes and draws those of one texture in one call. A shape is drawn out of turn only past shapes that it
/// does not overlap, so the picture is that of drawing them in order. Plain shapes go with any texture.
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
    /// For a plain shape whose edges are smooth: `insets` are the pixels from this vertex to its two clear edges.
    void AddRibbonVertex(Vector2 position, Vector2 insets, Color color);
    void AddTriangles(std::span<const std::uint32_t> indices);
    void Flush();

    int drawCalls() const { return _drawCalls; }

private:
    struct Vertex {
        Vector2 position;
        /// Texture coordinates and 1, or insets and 0.
        Vector3 uv;
        Pixel color;
    };

    struct Shape {
        TextureId texture;
        std::uint32_t firstVertex;
        std::uint32_t firstIndex;
        std::uint32_t indexCount = 0;
        Rect bounds;
        /// Its place in `_calls`.
        std::size_t call = 0;
    };

    struct Call {
        TextureId texture = 0;
        /// Its range in `_sortedIndices`.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void PushVertex(Vector2 position, Vector3 uv, Color color);
    void AssignCalls();
    void SortIndices();

    unsigned int _program;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sortedIndices;
    std::vector<Shape> _shapes;
    std::vector<Call> _calls;
    int _drawCalls = 0;
};

}  // namespace inkpaw
