#include "platform/desktop/triangle_batch.hpp"

#include <cstddef>
#include <stdexcept>

#include <GLES2/gl2.h>

namespace inkpaw {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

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

constexpr const char* kFragmentShader = R"(#version 100
precision highp float;
uniform highp sampler2D picture;
varying vec3 place;
varying vec4 tint;
void main() {
    gl_FragColor = tint * mix(vec4(1.0), texture2D(picture, place.xy), place.z);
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
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) throw std::runtime_error("this OpenGL ES driver cannot run the game's shaders");
    return program;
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
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 3, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void TriangleBatch::BeginShape(TextureId texture) {
    _isShapeTextured = texture != 0;
    if (_isShapeTextured && texture != _texture) {
        if (_texture != 0) Flush();
        _texture = texture;
    }
    _shapeStart = static_cast<std::uint32_t>(_vertices.size());
}

void TriangleBatch::AddVertex(Vector2 position, Vector2 uv, Color color) {
    const glm::vec4 straight = glm::clamp(glm::vec4{color.r, color.g, color.b, color.a}, 0.0f, 1.0f);
    const glm::vec4 premultiplied{Vector3{straight} * straight.a, straight.a};
    _vertices.push_back({position, {uv, _isShapeTextured ? 1.0f : 0.0f}, Pixel{premultiplied * 255.0f + 0.5f}});
}

void TriangleBatch::AddTriangles(std::span<const std::uint32_t> indices) {
    for (const std::uint32_t index : indices) _indices.push_back(_shapeStart + index);
}

void TriangleBatch::Flush() {
    if (!_indices.empty()) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        Upload(GL_ARRAY_BUFFER, _vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _texture = 0;
}

}  // namespace inkpaw
