/*
 * Turns pictures, nine-slice panels, meshes and text into tinted triangles for OpenGL ES 2. Begin
 * sets the viewport and the bottom of the clip stack, and SetView the maps from view units to
 * pixels and to device coordinates, which the drawing methods rely on. Pictures, panels and glyphs
 * outside the clip are skipped; the rest get a raster that suits their size on the display and
 * join a shared batch. Flush draws that batch, and has to run before the clip changes and at the
 * end of the frame.
 */
#include "platform/desktop/gl_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <GLES2/gl2.h>

#include "platform/base/utf8.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/picture.hpp"
#include "platform/screen.hpp"

namespace inkpaw {
namespace {

constexpr Color kBackdrop = Color::Hex(0x3B2A3A);
/// Glyphs are rasterised at this share of the viewport's height, which is a little more than the largest text.
constexpr int kEmsPerViewport = 10;
constexpr int kSmallestEm = 48;
constexpr int kLargestEm = 192;
constexpr float kLineSpacing = 1.2f;
/// Those of a nine-slice picture, and one on each side for smoothing.
constexpr std::size_t kMostGridLines = 6;

// Visits one line more than there are breaks, as DrawText assumes when it centres the block: "a\n"
// gives "a" and an empty line. Empty text gives none.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    for (std::size_t start = 0, end = 0; end != text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
    }
}

float StartOfLine(const Rect& area, float width, TextAlign align) {
    if (align == TextAlign::Left) return area.min.x;
    return align == TextAlign::Right ? area.max.x - width : area.centre().x - width / 2.0f;
}

/// About how many local units one repeat of the texture covers.
Vector2 TileSize(const Mesh& mesh, const Picture& texture) {
    float area = 0.0f;
    float repeats = 0.0f;
    // Both sums hold twice the triangles' areas, and the factor cancels out. A 200 by 100 quad
    // whose uv runs to 4 and 2 has 8 repeats; with a texture of 100 by 100 that is sqrt(20000 /
    // 80000) = 0.5 units per pixel, so a tile covers 50 by 50.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto spanned = [corner = &mesh.triangles[i]](const std::vector<Vector2>& points) {
            return std::abs(Cross(points[corner[1]] - points[corner[0]], points[corner[2]] - points[corner[0]]));
        };
        area += spanned(mesh.vertices);
        repeats += spanned(mesh.uv);
    }
    const float unitsPerPixel = std::sqrt(area / (repeats * texture.size.x * texture.size.y));
    // A mesh whose uv spans no area divides by zero and gets a tile of one unit instead.
    return std::isfinite(unitsPerPixel) ? texture.size * unitsPerPixel : Vector2{1.0f};
}

}  // namespace

GlPainter::GlPainter(const std::filesystem::path& fontFile) : _glyphs(_textures, fontFile) {}

void GlPainter::ClearFrame() {
    // The scissor limits glClear as well, so a clip left on would keep the bars around the
    // viewport from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPainter::Begin(const Viewport& viewport) {
    // Compared before the old viewport is overwritten, while ForgetPictures needs the new one for
    // the size of glyphs.
    const bool isResized = viewport.size != _viewport.size;
    _viewport = viewport;
    if (isResized) ForgetPictures();
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
    _batch.Begin();
    // The bottom entry is the whole viewport. PushClip and ApplyClip read the last entry, so pops
    // must not outnumber pushes.
    _clips.assign(1, Rect{{}, viewport.size});
    ApplyClip();
}

void GlPainter::End() {
    Flush();
    _pictures.EndFrame();
    glDisable(GL_SCISSOR_TEST);
}

void GlPainter::Flush() {
    // Drawing the waiting shapes may need textures that were added while the batch was filling, so
    // the upload comes first.
    _textures.Upload();
    _batch.Flush();
}

void GlPainter::ForgetPictures() {
    _pictures.Clear();
    // A viewport 1080 pixels high gives an em of 108; one of 400 is raised to 48, and one of 2160
    // lowered to 192.
    _glyphs.Reset(std::clamp(_viewport.size.y / kEmsPerViewport, kSmallestEm, kLargestEm));
    _textures.Clear();
}

void GlPainter::SetView(const Rect& visible, float restingHeight) {
    // Maps the visible area's lower corner to `corner` and its upper one to `corner + size`. With
    // x from 100 to 300 shown on 800 pixels, the scale is 4 and the offset -400, so 100 lands on 0
    // and 300 on 800.
    const auto stretchOver = [&](Vector2 corner, Vector2 size) {
        const Vector2 scale = size / visible.size();
        return Affine{{scale.x, 0.0f}, {0.0f, scale.y}, corner - visible.min * scale};
    };
    _viewToPixels = stretchOver(Vector2{0.0f}, _viewport.size);
    _viewToDevice = stretchOver(Vector2{-1.0f}, Vector2{2.0f});
    // With 5 units visible and 10 at rest this is 0.5: the camera is zoomed in, and at rest
    // everything is half as large.
    _restingZoom = visible.size().y / restingHeight;
}

void GlPainter::PushClip(const Rect& area) {
    // The scissor holds for a whole draw call, so what was painted under the old clip must be
    // drawn before it changes.
    Flush();
    const Rect outer = _clips.back();
    const Vector2 min = glm::clamp(glm::round(_viewToPixels.Point(area.min)), outer.min, outer.max);
    // Clamping to `min` from below keeps the size from going negative, which glScissor rejects.
    // With an outer clip from 0 to 100, an area from 120 to 150 becomes the empty span from 100 to
    // 100.
    _clips.push_back({min, glm::clamp(glm::round(_viewToPixels.Point(area.max)), min, outer.max)});
    ApplyClip();
}

void GlPainter::PopClip() {
    Flush();
    _clips.pop_back();
    ApplyClip();
}

void GlPainter::ApplyClip() {
    // Clips count from the viewport's corner but glScissor from the window's, hence the added
    // origin.
    const glm::ivec2 origin = _viewport.origin + glm::ivec2{_clips.back().min};
    const PixelSize size{_clips.back().size()};
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

Vector2 GlPainter::PixelsPerUnit(const Affine& toView) const {
    return {glm::length(_viewToPixels.Direction(toView.x)), glm::length(_viewToPixels.Direction(toView.y))};
}

// What is flat or not a number fails these comparisons too.
bool GlPainter::IsVisible(const Rect& area, const Affine& toView) const {
    const Affine toPixels = _viewToPixels * toView;
    const Vector2 across = toPixels.x * area.size().x;
    const Vector2 up = toPixels.y * area.size().y;
    // The upright box around a possibly tilted area: a square of 100 pixels turned by 45 degrees
    // needs about 141 each way. Near a corner of the clip the box may overlap where the shape does
    // not, which costs a needless draw but never loses a visible one.
    const Rect bounds = Rect::Around(toPixels.Point(area.centre()), glm::abs(across) + glm::abs(up));
    const Rect& clip = _clips.back();
    return std::isnormal(Cross(across, up)) && bounds.min.x < clip.max.x && bounds.max.x > clip.min.x &&
           bounds.min.y < clip.max.y && bounds.max.y > clip.min.y;
}

const TextureRegion& GlPainter::RegionFor(const Picture& picture, Wrap wrap, Vector2 shownSize) {
    // Pixels of the display per pixel of the picture, as they would be with the camera at rest. A
    // zooming camera therefore does not ask for a new raster at every step.
    const Vector2 density = glm::abs(shownSize) / picture.size * _restingZoom;
    // A picture that pops up from nothing is first seen tiny, so none but a backdrop gets less than its size on a
    // canvas.
    const float canvasHeight = Screen{}.size.y;
    const float least = picture.size.y > canvasHeight ? 0.0f : static_cast<float>(_viewport.size.y) / canvasHeight;
    // The geometric mean spares a picture that is stretched one way from being rasterised huge both ways.
    const float wanted = std::max(std::sqrt(density.x * density.y), least);
    // The level is chosen by the size shown now, without the resting zoom.
    return _pictures.Get(picture, wrap, wanted).LevelFor(glm::abs(shownSize));
}

void GlPainter::DrawPicture(const Picture* picture, const Rect& area, const Affine& toView, Color tint) {
    if (tint.a <= 0.0f || !IsVisible(area, toView)) return;
    const std::array<GridLine, 2> columns{{{area.min.x, 0.0f}, {area.max.x, 1.0f}}};
    const std::array<GridLine, 2> rows{{{area.min.y, 0.0f}, {area.max.y, 1.0f}}};
    // A null picture is allowed: it gets a default region and never reaches RegionFor.
    DrawPanel(picture ? RegionFor(*picture, Wrap::None, area.size() * PixelsPerUnit(toView)) : TextureRegion{}, columns,
              rows, toView, tint);
}

void GlPainter::DrawSliced(const Picture& picture, const Rect& area, float pixelSize, const Affine& toView,
                           Color tint) {
    if (tint.a <= 0.0f || !IsVisible(area, toView)) return;
    // Where the area is too small for the borders, they are squeezed.
    const auto slice = [&](float from, float to, float near, float far, float side) {
        // Borders of 20 and 20 in a span of 30 get min(1, 30 / 40) = 0.75 units per pixel at a
        // pixel size of 1, so they meet in the middle at 15. The lower limit of 1 avoids dividing
        // by zero when there are no borders.
        const float unit = std::min(pixelSize, (to - from) / std::max(near + far, 1.0f));
        return std::array<GridLine, 4>{
            {{from, 0.0f}, {from + near * unit, near / side}, {to - far * unit, 1.0f - far / side}, {to, 1.0f}}};
    };
    const Picture::Border& border = picture.border;
    // Asks for the size at which the borders are shown, not that of the area, since only the
    // middle parts stretch with the area.
    DrawPanel(RegionFor(picture, Wrap::None, picture.size * pixelSize * PixelsPerUnit(toView)),
              slice(area.min.x, area.max.x, border.left, border.right, picture.size.x),
              slice(area.min.y, area.max.y, border.bottom, border.top, picture.size.y), toView, tint);
}

// A tilted panel fades out over a pixel on every side. An upright one must not, or neighbours would show a seam.
void GlPainter::DrawPanel(const TextureRegion& region, std::span<const GridLine> columns,
                          std::span<const GridLine> rows, const Affine& toView, Color tint) {
    // SetView only scales and shifts, so the panel's own transform alone decides whether it is
    // tilted. A quarter turn also counts as tilted.
    if (toView.x.y == 0.0f && toView.y.x == 0.0f) {
        DrawGrid(region, columns, rows, toView, tint);
        return;
    }
    const auto widen = [](std::span<const GridLine> lines, float pixel) {
        std::array<GridLine, kMostGridLines> wide{};
        std::ranges::copy(lines, wide.begin() + 1);
        // The added lines have no alpha but keep the edge's place in the picture, so the edge's
        // colour fades instead of sampling beyond it. Four lines of a nine-slice become six, which
        // fills the array.
        wide[0] = {lines.front().position - pixel, lines.front().place, 0.0f};
        wide[lines.size() + 1] = {lines.back().position + pixel, lines.back().place, 0.0f};
        return wide;
    };
    const Vector2 pixel = 1.0f / PixelsPerUnit(toView);
    const auto wideColumns = widen(columns, pixel.x);
    const auto wideRows = widen(rows, pixel.y);
    DrawGrid(region, {wideColumns.data(), columns.size() + 2}, {wideRows.data(), rows.size() + 2}, toView, tint);
}

void GlPainter::DrawGrid(const TextureRegion& region, std::span<const GridLine> columns, std::span<const GridLine> rows,
                         const Affine& toView, Color tint) {
    const Affine toDevice = _viewToDevice * toView;
    const auto stride = static_cast<std::uint32_t>(columns.size());
    std::uint32_t index = 0;
    _batch.BeginShape(region.texture);
    for (const GridLine& row : rows) {
        for (const GridLine& column : columns) {
            _batch.AddVertex(toDevice.Point({column.position, row.position}), region.At({column.place, row.place}),
                             tint.WithAlpha(tint.a * column.alpha * row.alpha));
            // A cell is closed at its last corner, so the first row and column add none. The test
            // compares addresses, so both loops must go by reference.
            if (&row != &rows.front() && &column != &columns.front()) {
                // The corner one row and one column back. With 4 columns, vertex 5 closes the cell
                // of 0, 1, 5 and 4. Indices count from the start of the shape.
                const std::uint32_t opposite = index - stride - 1;
                _batch.AddTriangles(std::array{opposite, opposite + 1, index, opposite, index, index - 1});
            }
            ++index;
        }
    }
}

void GlPainter::DrawMesh(const Mesh& mesh, const Picture* texture, const Affine& toView, Color tint) {
    const Vector2 scale = PixelsPerUnit(toView);
    // A flat or broken transform has to stop here, because the pixel size below divides by the
    // scale.
    if (tint.a <= 0.0f || mesh.triangles.empty() || !std::isnormal(scale.x * scale.y)) return;
    if (mesh.isRibbon) {
        DrawRibbons(mesh, toView, tint);
        return;
    }
    const bool isTextured = texture && !mesh.uv.empty();
    const Wrap wrap = mesh.isStrip ? Wrap::AlongU : Wrap::Both;
    const TextureRegion region =
        isTextured ? RegionFor(*texture, wrap, TileSize(mesh, *texture) * scale) : TextureRegion{};
    const Affine toDevice = _viewToDevice * toView;
    const Vector2 pixel = 1.0f / scale;
    _batch.BeginShape(region.texture);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Feathers are given in pixels of the display: at 4 pixels per unit, a feather of length 1
        // moves the vertex by 0.25 units, so the soft edge keeps its width at any zoom.
        const Vector2 position = mesh.feather.empty() ? mesh.vertices[i] : mesh.vertices[i] + mesh.feather[i] * pixel;
        _batch.AddVertex(toDevice.Point(position), isTextured ? region.At(mesh.uv[i]) : Vector2{},
                         mesh.colors.empty() ? tint : mesh.colors[i] * tint);
    }
    _batch.AddTriangles(mesh.triangles);
}

// Each edge fades out over a pixel, half of which lies outside the ribbon.
void GlPainter::DrawRibbons(const Mesh& mesh, const Affine& toView, Color tint) {
    const Affine toDevice = _viewToDevice * toView;
    const Vector2 scale = PixelsPerUnit(toView);
    const auto colorAt = [&](std::size_t i) { return mesh.colors.empty() ? tint : mesh.colors[i] * tint; };
    _batch.BeginShape(0);
    // Vertices come in pairs, one on each side of the ribbon.
    for (std::size_t i = 0; i + 1 < mesh.vertices.size(); i += 2) {
        const Vector2 across = mesh.vertices[i + 1] - mesh.vertices[i];
        const float pixels = glm::length(across * scale);
        // For 10 units across at 2 pixels per unit, `pixels` is 20 and this is 10 / 40 = 0.25
        // units, or half a pixel. A pair that coincides is not widened, as it has no direction.
        const Vector2 halfPixel = pixels > 0.0f ? across / (2.0f * pixels) : Vector2{0.0f};
        // The two numbers are the distances in pixels to either edge, here 0 and 21 in the example
        // above; halfway across both are 10.5.
        _batch.AddRibbonVertex(toDevice.Point(mesh.vertices[i] - halfPixel), {0.0f, pixels + 1.0f}, colorAt(i));
        _batch.AddRibbonVertex(toDevice.Point(mesh.vertices[i + 1] + halfPixel), {pixels + 1.0f, 0.0f}, colorAt(i + 1));
    }
    _batch.AddTriangles(mesh.triangles);
}

void GlPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Affine& toView) {
    if (text.empty() || style.color.a <= 0.0f || style.size <= 0.0f) return;
    const float outline = std::max(style.outlineWidth, 0.0f) / style.size;
    float widest = 0.0f;
    ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, WidthInEms(line)); });
    // Text too wide for the area shrinks as a whole: 10 ems at size 40 in an area of 300 are drawn
    // at 30. The outline takes room on both sides.
    const float em = std::min(style.size, area.size().x / (widest + 2.0f * outline));
    const float lineBreaks = static_cast<float>(std::ranges::count(text, '\n'));
    // Centres the block from the top of the first line's capitals to the last baseline. With a cap
    // height of 0.7 and an em of 100, a single baseline lies 35 below the centre; of two, the
    // first lies 25 above it and the second 95 below.
    const float firstBaseline = area.centre().y + (lineBreaks * kLineSpacing - _glyphs.capHeight()) * em / 2.0f;

    const auto drawLines = [&](float band, Color color) {
        float baseline = firstBaseline;
        ForEachLine(text, [&](std::string_view line) {
            const Vector2 pen{StartOfLine(area, WidthInEms(line) * em, style.align), baseline};
            DrawGlyphs(line, band, toView * Affine{{em, 0.0f}, {0.0f, em}, pen}, color);
            baseline -= kLineSpacing * em;
        });
    };
    // All outlines come before any fill, so one line's outline cannot cover the letters of
    // another.
    if (outline > 0.0f) drawLines(outline, style.outlineColor);
    drawLines(0.0f, style.color);
}

float GlPainter::WidthInEms(std::string_view line) {
    float width = 0.0f;
    while (!line.empty()) width += _glyphs.Get(TakeCharacter(line)).advance;
    return width;
}

void GlPainter::DrawGlyphs(std::string_view line, float outline, const Affine& emToView, Color color) {
    const Vector2 scale = PixelsPerUnit(emToView);
    for (float pen = 0.0f; !line.empty();) {
        const GlyphCache::Glyph& glyph = _glyphs.Get(TakeCharacter(line), outline);
        const Rect area{glyph.area.min + Vector2{pen, 0.0f}, glyph.area.max + Vector2{pen, 0.0f}};
        // Moved before the test below, so that a space, which has no raster, still takes up its
        // width.
        pen += glyph.advance;
        if (glyph.raster.levels.empty() || !IsVisible(area, emToView)) continue;
        const std::array<GridLine, 2> columns{{{area.min.x, 0.0f}, {area.max.x, 1.0f}}};
        const std::array<GridLine, 2> rows{{{area.min.y, 0.0f}, {area.max.y, 1.0f}}};
        // No feathered border is needed even when tilted, since glyphs are rasterised with clear
        // pixels around them.
        DrawGrid(glyph.raster.LevelFor(area.size() * scale), columns, rows, emToView, color);
    }
}

}  // namespace inkpaw
