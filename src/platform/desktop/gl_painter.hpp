#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/desktop/glyph_cache.hpp"
#include "platform/desktop/picture_cache.hpp"
#include "platform/desktop/triangle_batch.hpp"
#include "platform/render/painter.hpp"

namespace inkpaw {

/// Paints with OpenGL ES 2 into any viewport of the context that was current when it was made. Edges are smooth
/// without multisampling, which is too slow in software.
class GlPainter : public Painter {
public:
    /// Throws `std::runtime_error` when the font cannot be read.
    explicit GlPainter(const std::filesystem::path& fontFile);

    /// Fills the whole frame buffer with the colour that shows where nothing is painted.
    static void ClearFrame();

    /// All painting happens between these two. A viewport of a new size has its pictures rasterised anew.
    void Begin(const Viewport& viewport);
    void End();
    /// Since `Begin`.
    int drawCalls() const { return _batch.drawCalls(); }
    /// Pictures are known by their address, so this must come between the end of one and the drawing of another.
    void ForgetPictures();

    void SetView(const Rect& visible, float restingHeight) override;
    void PushClip(const Rect& area) override;
    void PopClip() override;
    void DrawPicture(const Picture* picture, const Rect& area, const Affine& toView, Color tint) override;
    void DrawSliced(const Picture& picture, const Rect& area, float pixelSize, const Affine& toView,
                    Color tint) override;
    void DrawMesh(const Mesh& mesh, const Picture* texture, const Affine& toView, Color tint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Affine& toView) override;

private:
    /// A line of a grid: where it lies in local units, and where in the picture from 0 to 1.
    struct GridLine {
        float position;
        float place;
        float alpha = 1.0f;
    };

    /// How many pixels of the display a local unit covers, along each local axis.
    Vector2 PixelsPerUnit(const Affine& toView) const;
    bool IsVisible(const Rect& area, const Affine& toView) const;
    const TextureRegion& RegionFor(const Picture& picture, Wrap wrap, Vector2 shownSize);
    void DrawPanel(const TextureRegion& region, std::span<const GridLine> columns, std::span<const GridLine> rows,
                   const Affine& toView, Color tint);
    void DrawGrid(const TextureRegion& region, std::span<const GridLine> columns, std::span<const GridLine> rows,
                  const Affine& toView, Color tint);
    void DrawRibbons(const Mesh& mesh, const Affine& toView, Color tint);
    float WidthInEms(std::string_view line);
    void DrawGlyphs(std::string_view line, float outline, const Affine& emToView, Color color);
    void ApplyClip();
    void Flush();

    TextureStore _textures;
    PictureCache _pictures{_textures};
    GlyphCache _glyphs;
    TriangleBatch _batch;
    Viewport _viewport;
    Affine _viewToPixels;
    Affine _viewToDevice;
    /// How much larger everything is when the camera rests.
    float _restingZoom = 1.0f;
    /// In pixels of the viewport; each lies within the one before.
    std::vector<Rect> _clips;
};

}  // namespace inkpaw
