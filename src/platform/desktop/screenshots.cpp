/*
 * Draws a scene into a texture instead of a window and reads the pixels back as a bitmap. Save and
 * the Take for an engine both end up in the Take that accepts a function. One off-screen context
 * and one painter serve all pictures of an object, and that context is made current before the
 * target is created.
 */
#include "platform/desktop/screenshots.hpp"

#include <cmath>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "platform/desktop/gl_painter.hpp"
#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/locations.hpp"
#include "platform/engine.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {
namespace {

/// A picture that is shown at two sizes gets the larger one in the second pass.
constexpr int kPasses = 2;

/// Takes the place of the window's frame buffer while it lives.
class RenderTarget {
public:
    // Leaves the new frame buffer bound, which is what isUsable() and Read() look at.
    explicit RenderTarget(PixelSize size) : _size(size) {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }

    ~RenderTarget() {
        // Deleting the bound frame buffer makes OpenGL fall back to the default one.
        glDeleteFramebuffers(1, &_frameBuffer);
        glDeleteTextures(1, &_texture);
    }

    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool isUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

    // Row by row, because OpenGL counts them from the bottom.
    Bitmap Read() const {
        Bitmap bitmap{_size};
        for (int y = 0; y < _size.y; ++y) {
            // In a picture 960 high, bitmap row 0 comes from OpenGL's row 959.
            glReadPixels(0, _size.y - 1 - y, _size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.at(0, y));
        }
        return bitmap;
    }

private:
    PixelSize _size;
    GLuint _texture = 0;
    GLuint _frameBuffer = 0;
};

}  // namespace

struct Screenshots::State {
    // Declared before the painter, so that the context is there when the painter is made and
    // outlives it.
    GlWindow window = GlWindow::Offscreen();
    GlPainter painter{ShippedFont()};

    // The members are destroyed after this body, so the painter goes while its own context is
    // current.
    ~State() { window.MakeCurrent(); }
};

Screenshots::Screenshots() : _state(std::make_unique<State>()) {}

Screenshots::~Screenshots() = default;

void Screenshots::Save(const Engine& engine, const std::filesystem::path& file, int height) {
    Take(engine, height).SavePng(file);
}

Bitmap Screenshots::Take(const Engine& engine, int height) {
    // An aspect of 0.5625 at a height of 960 gives a width of 540.
    const float width = engine.services().Resolve<Screen>().aspect() * static_cast<float>(height);
    return Take({std::lround(width), height}, [&](Painter& painter) { engine.Draw(painter); });
}

Bitmap Screenshots::Take(PixelSize size, const std::function<void(Painter&)>& paint) {
    _state->window.MakeCurrent();
    const RenderTarget target{size};
    if (!target.isUsable()) throw std::runtime_error("cannot draw a picture of that size");
    GlPainter& painter = _state->painter;
    painter.ForgetPictures();
    for (int pass = 0; pass < kPasses; ++pass) {
        GlPainter::ClearFrame();
        painter.Begin({{}, size});
        paint(painter);
        painter.End();
    }
    return target.Read();
}

int Screenshots::drawCalls() const {
    return _state->painter.drawCalls();
}

}  // namespace inkpaw
