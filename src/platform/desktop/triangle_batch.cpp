/*
 * Collects shapes as vertices and indices and merges them into draw calls at Flush. After Begin
 * has set the state, a shape is a BeginShape followed by its vertices and triangles, which go to
 * the last entry of `_shapes`. Flush has AssignCalls pick a call for each shape and SortIndices
 * group the indices by call, then uploads, draws and empties the lists. Vertices stay where they
 * were added; only indices are rearranged.
 */
#include "platform/desktop/triangle_batch.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include <GLES2/gl2.h>

namespace inkpaw {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr float kFar = std::numeric_limits<float>::max();
// Inverted, so that the first vertex alone sets the bounds: the minimum with the largest float and
// the maximum with its negative both yield that vertex.
constexpr Rect kNowhere{{kFar, kFar}, {-kFar, -kFar}};
/// The insets of a plain shape that is covered up to its edges.
constexpr Vector2 kWellInside{2.0f, 2.0f};

constexpr const char* kVertexShader = R"(#version 100
attribute vec2 position;
attribute vec3 uv;
attribute vec4 color;
varying vec3 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    place = uv;
    tint = color;
})";

// `place.z` is 1 for a texture and 0 for a plain shape, so one program can draw both in one call.
// For a plain shape the smaller inset becomes the coverage: 2 and 0.25 give a quarter. The colour
// is premultiplied, so it is scaled as a whole.
constexpr const char* kFragmentShader = R"(#version 100
precision highp float;
uniform highp sampler2D picture;
varying vec3 place;
varying vec4 tint;
void main() {
    float coverage = clamp(min(place.x, place.y), 0.0, 1.0);
    gl_FragColor = tint * mix(vec4(coverage), texture2D(picture, place.xy), place.z);
})";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Binding takes effect at the next link, so this comes before glLinkProgram and lets Begin use
    // the enum's values.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) throw std::runtime_error("this OpenGL ES driver cannot run the game's shaders");
    return program;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void Upload(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

TriangleBatch::TriangleBatch() : _program(LinkProgram()) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteProgram(_program);
}

void TriangleBatch::Begin() {
    _drawCalls = 0;
    glUseProgram(_program);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto describe = [](Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the colour's bytes are normalized, so 255 reaches the shader as 1.0. The pointer
        // refers to the array buffer bound at this moment, hence the binding above.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void TriangleBatch::BeginShape(TextureId texture) {
    _shapes.push_back({.texture = texture,
                       .firstVertex = static_cast<std::uint32_t>(_vertices.size()),
                       .firstIndex = static_cast<std::uint32_t>(_indices.size()),
                       .bounds = kNowhere});
}

void TriangleBatch::AddVertex(Vector2 position, Vector2 uv, Color color) {
    PushVertex(position, _shapes.back().texture != 0 ? Vector3{uv, 1.0f} : Vector3{kWellInside, 0.0f}, color);
}

void TriangleBatch::AddRibbonVertex(Vector2 position, Vector2 insets, Color color) {
    PushVertex(position, {insets, 0.0f}, color);
}

void TriangleBatch::PushVertex(Vector2 position, Vector3 uv, Color color) {
    // Clamping keeps the bytes in range, and adding 0.5 rounds them. Red 1.0 at alpha 0.5 becomes
    // 0.5, then 127.5 + 0.5 = 128.
    const glm::vec4 straight = glm::clamp(glm::vec4{color.r, color.g, color.b, color.a}, 0.0f, 1.0f);
    const glm::vec4 premultiplied{Vector3{straight} * straight.a, straight.a};
    _vertices.push_back({position, uv, Pixel{premultiplied * 255.0f + 0.5f}});
    Rect& bounds = _shapes.back().bounds;
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
}

void TriangleBatch::AddTriangles(std::span<const std::uint32_t> indices) {
    Shape& shape = _shapes.back();
    // OpenGL counts from the start of the whole buffer, so a shape whose first vertex is 40 turns
    // its index 2 into 42.
    for (const std::uint32_t index : indices) _indices.push_back(shape.firstVertex + index);
    shape.indexCount += static_cast<std::uint32_t>(indices.size());
}

void TriangleBatch::Flush() {
    // Without indices no calls are assigned, so the loop below draws nothing.
    if (!_indices.empty()) {
        AssignCalls();
        SortIndices();
        Upload(GL_ARRAY_BUFFER, _vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, _sortedIndices);
    }
    for (const Call& call : _calls) {
        glBindTexture(GL_TEXTURE_2D, call.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _shapes.clear();
    _calls.clear();
}

// Each shape joins the first call that has its texture and comes no earlier than anything beneath it.
void TriangleBatch::AssignCalls() {
    // How many calls there are changes as things move, which must not allocate.
    _calls.reserve(_shapes.capacity());
    // Say A has texture 1, B has texture 2 and lies over A, and C has texture 1 and touches
    // neither. A makes call 0, B does not suit it and makes call 1, and C joins A in call 0. If C
    // overlapped B, it would start at call 1, not suit it, and make call 2.
    for (Shape& shape : _shapes) {
        for (const Shape& earlier : std::span{_shapes.data(), &shape}) {
            // Sharing a call with a shape beneath is enough, because SortIndices keeps the order
            // of shapes within a call.
            if (earlier.call > shape.call && earlier.bounds.Overlaps(shape.bounds)) shape.call = earlier.call;
        }
        const auto suits = [&](const Call& call) {
            return call.texture == shape.texture || call.texture == 0 || shape.texture == 0;
        };
        while (shape.call < _calls.size() && !suits(_calls[shape.call])) ++shape.call;
        // `shape.call` is at most the number of calls here, so a new call lands at exactly that
        // index.
        Call& call = shape.call < _calls.size() ? _calls[shape.call] : _calls.emplace_back();
        if (shape.texture != 0) call.texture = shape.texture;
        call.indexCount += shape.indexCount;
    }
}

void TriangleBatch::SortIndices() {
    std::uint32_t next = 0;
    for (Call& call : _calls) {
        call.firstIndex = next;
        // The count returns to 0 to serve as the fill position below, where it grows back to the
        // same total. Calls of 6 and 12 indices start at 0 and 6.
        next += std::exchange(call.indexCount, 0);
    }
    _sortedIndices.resize(_indices.size());
    for (const Shape& shape : _shapes) {
        Call& call = _calls[shape.call];
        std::copy_n(_indices.begin() + shape.firstIndex, shape.indexCount,
                    _sortedIndices.begin() + call.firstIndex + call.indexCount);
        call.indexCount += shape.indexCount;
    }
}

}  // namespace inkpaw
