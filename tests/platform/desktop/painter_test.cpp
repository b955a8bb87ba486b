/*
 * Draws small scenes into offscreen bitmaps and checks single pixels, measured bounds and the
 * number of draw calls. Paint gives a black view of 200 by 200 where one unit is one pixel, so the
 * coordinates drawn are the coordinates read back. The tests with scene objects go through their
 * renderers or the whole engine instead. The last test leaves the painter out and follows the
 * picture cache from frame to frame.
 */
#include "platform/render/painter.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/picture_cache.hpp"
#include "platform/desktop/screenshots.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/storage/files.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr int kSide = 200;
constexpr Rect kWholeView{{0, 0}, {kSide, kSide}};

/// 0xRRGGBB, with y upward.
int RgbAt(const Bitmap& bitmap, int x, int y) {
    // Bitmap rows run from the top down, so y 0 reads row 199.
    const Pixel pixel = bitmap.at(x, bitmap.size.y - 1 - y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

Rect BoundsOfWhite(const Bitmap& bitmap) {
    // Starts inside out, so the first white pixel sets both corners; with no white at all the size
    // stays negative.
    Rect bounds{Vector2{kSide}, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Only pure white counts, so smoothed edge pixels and outlines are left out.
            if (RgbAt(bitmap, x, y) == 0xFFFFFF)
                bounds = {glm::min(bounds.min, {x, y}), glm::max(bounds.max, {x + 1, y + 1})};
        }
    }
    return bounds;
}

class PainterTest : public testing::Test, public Sandbox {
protected:
    /// On black, one unit to a pixel.
    Bitmap Paint(const std::function<void(Painter&)>& paint) {
        return screenshots.Take(PixelSize{kSide}, [&](Painter& painter) {
            painter.SetView(kWholeView, kSide);
            painter.DrawPicture(nullptr, kWholeView, {}, kBlack);
            paint(painter);
        });
    }

    /// Red, with a blue square of 10 in the top left corner.
    Picture MakeFlag() {
        const std::string svg =
            R"(<svg width="50" height="30" viewBox="0 0 50 30">)"
            R"(<rect width="50" height="30" fill="#F00"/><rect width="10" height="10" fill="#00F"/></svg>)";
        WriteFileAtomically(folder.path() / "flag.svg", Bytes(svg.begin(), svg.end()));
        return {"flag", folder.path() / "flag.svg", {50, 30}, {10, 10, 10, 10}};
    }

    // Must stay above flag: members are built in this order, and MakeFlag writes its file into the
    // folder.
    TempDir folder;
    Screenshots screenshots;
    Picture flag = MakeFlag();
};

TEST_F(PainterTest, PicturesStandUprightBlendAndAreClipped) {
    const Bitmap shot = Paint([&](Painter& painter) {
        painter.DrawPicture(&flag, {{0, 0}, {100, 60}}, {}, kWhite);
        painter.PushClip({{100, 100}, {150, 200}});
        painter.PushClip({{0, 0}, {200, 150}});
        painter.DrawPicture(&flag, kWholeView, {}, kWhite.WithAlpha(0.2f));
        painter.PopClip();
        painter.PopClip();
    });
    // The flag is drawn at twice its size, so its blue square covers 20 by 20 pixels at the top
    // left, and this is its topmost row.
    EXPECT_EQ(RgbAt(shot, 0, 59), 0x0000FF);
    EXPECT_EQ(RgbAt(shot, 99, 0), 0xFF0000);
    EXPECT_EQ(RgbAt(shot, 100, 0), 0);
    // The two clips overlap only from 100 to 150 on both axes. Red at 0.2 over black is 0.2 * 255
    // = 51, or 0x33.
    EXPECT_EQ(RgbAt(shot, 149, 149), 0x330000);
    // This and the next pixel lie just past the edge of one clip each, so both clips must hold at
    // once.
    EXPECT_EQ(RgbAt(shot, 150, 149), 0);
    EXPECT_EQ(RgbAt(shot, 149, 150), 0);
}

TEST_F(PainterTest, ANineSliceKeepsItsCorners) {
    const Bitmap shot = Paint([&](Painter& painter) { painter.DrawSliced(flag, kWholeView, 2.0f, {}, kWhite); });
    // At scale 2 the corner of 10 becomes 20 pixels, from y 180 to the top. Stretched with the
    // whole picture, the blue would reach x 40 and the next check would fail.
    EXPECT_EQ(RgbAt(shot, 17, 182), 0x0000FF);
    EXPECT_EQ(RgbAt(shot, 30, 190), 0xFF0000);
    EXPECT_EQ(RgbAt(shot, 10, 160), 0xFF0000);
}

TEST_F(PainterTest, AMeshRepeatsItsTextureWithoutSeams) {
    const Bitmap shot = Paint([&](Painter& painter) {
        painter.DrawMesh(Mesh::Disc(9.0f), &flag, {{50, 0}, {0, 50}, {100, 100}}, kWhite);
    });
    // Each tile is 50 pixels square, so the flag's blue third of the height fills the top 17 rows
    // of it, and 42 falls inside.
    for (int tile = 0; tile < kSide; tile += 50) EXPECT_EQ(RgbAt(shot, tile + 5, tile + 42), 0x0000FF);
    // Row 10 lies below the blue in every tile, so any other colour would be a seam.
    for (int x = 0; x < kSide; ++x) ASSERT_EQ(RgbAt(shot, x, 10), 0xFF0000) << x;
}

TEST_F(PainterTest, TextIsCentredOutlinedAndShrunkToFit) {
    const TextStyle style{.size = 60, .outlineColor = kBlue, .outlineWidth = 5};
    const Bitmap letter = Paint([&](Painter& painter) { painter.DrawText("H", style, kWholeView, {}); });
    const Rect ink = BoundsOfWhite(letter);
    EXPECT_LT(glm::distance(ink.centre(), kWholeView.centre()), 2.0f);
    EXPECT_NEAR(ink.size().y, 44, 3);
    // Four pixels outside the white on either side, within the outline of 5. The maximum is one
    // past the last white pixel, hence 3 and not 4.
    EXPECT_EQ(RgbAt(letter, static_cast<int>(ink.min.x) - 4, 100), 0x0000FF);
    EXPECT_EQ(RgbAt(letter, static_cast<int>(ink.max.x) + 3, 100), 0x0000FF);

    const Rect narrow{{40, 0}, {160, 200}};
    const Rect words =
        BoundsOfWhite(Paint([&](Painter& painter) { painter.DrawText("Héllo ×2\n!", style, narrow, {}); }));
    // The rect is 120 wide, and only the white fill is measured, without its outline.
    EXPECT_NEAR(words.size().x, 112, 8);
}

TEST_F(PainterTest, ALineKeepsItsWidthUnderScaleHasARimAndSmoothEdgesAndFollowsChanges) {
    const Material material{.rimColor = kBlue, .rimWidth = 4};
    GameObject& object = scene().Instantiate([](GameObject& built) { built.Add<LineRenderer>(); });
    auto& line = object.Get<LineRenderer>();
    line.material = &material;
    line.startWidth = 20;
    // The repeated first point makes a segment of no length, which must not spoil the line.
    line.SetPositions(std::vector<Vector2>{{25, 25}, {25, 25}, {75, 25}});
    object.transform().SetLocalScale({2, 4, 0});
    const auto paint = [&] { return Paint([&](Painter& painter) { line.Draw(painter); }); };

    const Bitmap shot = paint();
    // The scale puts the ends at (50, 100) and (150, 100). With a round cap of radius 10 at each
    // end that makes 120 by 20, so the width itself is not scaled.
    EXPECT_LT(glm::distance(BoundsOfWhite(shot).size(), Vector2(119, 19)), 2.0f);
    // The white ends at 110 and the rim reaches 114.
    EXPECT_EQ(RgbAt(shot, 100, 112), 0x0000FF);
    // 12 right of and 12 above the end is 17 away, past the 14 of cap and rim; a square cap would
    // cover it.
    EXPECT_EQ(RgbAt(shot, 162, 112), 0) << "the cap is round";
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel.b > 40 && pixel.b < 215; }), 20);

    line.SetColors(kRed, kRed);
    EXPECT_EQ(RgbAt(paint(), 100, 100), 0xFF0000);
    line.SetPosition(2, {25, 45});
    // The moved point lands at (50, 180), so the line now runs straight up through this pixel. A
    // mesh kept from the last drawing would miss it.
    EXPECT_EQ(RgbAt(paint(), 50, 170), 0xFF0000);
}

TEST_F(PainterTest, ACrowdOfSpritesAndOutlinedShapesTakesTwoDrawCalls) {
    const Material fill{&assets.GetPicture("fills/fill_0")};
    const auto disc = std::make_shared<const Mesh>(Mesh::Disc(0.5f));
    scene().Instantiate([](GameObject& object) { object.Add<Camera>(); });
    for (int i = 0; i < 50; ++i) {
        scene().Instantiate([&](GameObject& object) {
            // The pictures alternate, so the count below holds only if a change of picture does
            // not start a new draw call.
            object.Add<SpriteRenderer>(&assets.GetPicture(i % 2 == 0 ? "world/duck" : "world/plank"), -1);
            object.Add<MeshFilter>().mesh = disc;
            object.Add<MeshRenderer>().material = &fill;
            object.Add<LineRenderer>().SetPositions(disc->vertices);
        });
    }
    screenshots.Take(engine);
    // All 150 shapes of the 50 objects share these two.
    EXPECT_EQ(screenshots.drawCalls(), 2);
}

TEST_F(PainterTest, ShapesShareADrawCallOutOfTurnOnlyWhereThatCannotBeSeen) {
    const Picture& tile = assets.GetPicture("fills/fill_0");
    const Mesh disc = Mesh::Disc(30);
    const Bitmap shot = Paint([&](Painter& painter) {
        for (const float x : {50.0f, 150.0f}) {
            painter.DrawPicture(&flag, Rect::Around({x, 100}, {90, 90}), {}, kWhite);
            painter.DrawMesh(disc, &tile, {.origin = {x, 100}}, kBlack);
        }
        painter.DrawPicture(&flag, Rect::Around({150, 100}, {20, 20}), {}, kWhite);
        painter.DrawPicture(nullptr, Rect::Around({50, 100}, {20, 20}), {}, kBlue);
    });
    // The two large flags do not touch, so they share one call, and the discs a second. The small
    // flag lies on a disc and must wait for a third, which the blue square joins.
    EXPECT_EQ(screenshots.drawCalls(), 3);
    // Inside the second disc but outside the small flag, so the disc must still cover the large
    // flag.
    EXPECT_EQ(RgbAt(shot, 130, 100), 0);
    EXPECT_EQ(RgbAt(shot, 150, 100), 0xFF0000);
    EXPECT_EQ(RgbAt(shot, 50, 100), 0x0000FF);
}

TEST(PictureCache, RasterisesAgainOnlyOnceGrowthHasStopped) {
    const GlWindow context = GlWindow::Offscreen();
    Assets assets{SourceDir() / "assets"};
    TextureStore textures;
    PictureCache cache{textures};
    const auto widthAt = [&](float density) {
        const int width = cache.Get(assets.GetPicture("world/duck"), Wrap::None, density).size.x;
        // Ends the frame after each request, so every call of widthAt stands for one frame.
        cache.EndFrame();
        return width;
    };

    const int first = widthAt(1.0f);
    // Asking for 1.1 twice changes nothing, so growth that small is not worth a new raster. The
    // larger densities differ each time, so the growth has not stopped yet.
    for (const float density : {0.25f, 1.1f, 1.1f, 1.5f, 2.0f, 3.0f}) EXPECT_EQ(widthAt(density), first) << density;
    // The same density as in the frame before, so now the picture is made again at three times the
    // width, give or take the grain.
    EXPECT_NEAR(widthAt(3.0f), 3 * first, Raster::kGrain);
}

}  // namespace
}  // namespace inkpaw
