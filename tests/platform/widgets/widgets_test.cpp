/*
 * Feeds pointer and wheel states to a sandbox one frame at a time and checks which buttons, scroll
 * views and canvases respond. Screens are built from templates, and button clicks collect by name
 * in one list. A click needs a frame with the pointer down and a later one with it up, so a test
 * has to run frames between changes of input. The last two tests do without the fixture, one for
 * layout at several screen sizes and one for the input state alone.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of a 1080 by 1920 screen, where a widget at position zero lies.
constexpr Vector2 kCentre{540, 960};

struct Widgets : testing::Test {
    // A canvas of higher order lies in front and gets the touch first.
    GameObject& AddScreen(int order, const Template& fill) {
        return sandbox.scene().Instantiate([&](GameObject& object) {
            AddCanvas(object, order);
            fill(object);
        });
    }

    // The button reaches 100 units to each side of its position, and its image is what catches the
    // touch. The action keeps the name pointer, so the text must outlive the button; callers pass
    // literals.
    void AddButton(GameObject& parent, const char* name, Vector2 position = {}) {
        GameObject& object = AddWidget(parent, name, {position, {200, 200}});
        object.Add<Image>().raycastTarget = true;
        object.Add<Button>(name, [this, name] { clicks.emplace_back(name); });
    }

    void Point(Vector2 pixel, bool isDown) {
        sandbox.input = {pixel, isDown};
        sandbox.RunFrames(1);
    }

    void Tap(Vector2 pixel) {
        Point(pixel, true);
        Point(pixel, false);
    }

    Sandbox sandbox;
    EventSystem& events = sandbox.Get<EventSystem>();
    std::vector<std::string> clicks;
};

TEST_F(Widgets, APressSelectsTheTopmostButtonAndClicksOnReleaseOverIt) {
    // The front canvas is made first, so that the order number and not the order of creation has
    // to decide.
    AddScreen(2, [&](GameObject& canvas) { AddButton(canvas, "front"); });
    AddScreen(1, [&](GameObject& canvas) { AddButton(canvas, "back"); });

    Point(kCentre, true);
    EXPECT_EQ(events.selectedObject()->name, "front");
    // Letting go away from the pressed button gives no click.
    Point({0, 0}, false);
    EXPECT_THAT(clicks, IsEmpty());
    Tap(kCentre);
    EXPECT_THAT(clicks, ElementsAre("front"));
    Point({0, 0}, true);
    EXPECT_EQ(events.selectedObject(), nullptr);
}

TEST_F(Widgets, AnInvisibleDimPanelSwallowsTouchesUnlessItsGroupLetsThemThrough) {
    AddScreen(0, [&](GameObject& canvas) { AddButton(canvas, "under"); });
    GameObject& popup = AddScreen(1, [](GameObject& canvas) {
        canvas.Add<CanvasGroup>();
        auto& panel = AddWidget(canvas, "panel", Placement::Fill()).Add<Image>();
        panel.raycastTarget = true;
        // Full transparency does not stop the panel from catching touches; raycastTarget decides
        // that.
        panel.color.a = 0;
    });
    Tap(kCentre);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(events.ReachableButtons(), IsEmpty());

    popup.Get<CanvasGroup>().blocksRaycasts = false;
    Tap(kCentre);
    EXPECT_THAT(clicks, ElementsAre("under"));
}

TEST_F(Widgets, AScrollViewClipsDragsWithoutClickingCoastsAndTakesTheWheel) {
    ScrollView* view = nullptr;
    AddScreen(0, [&](GameObject& canvas) {
        GameObject& window = AddWidget(canvas, "view", {{}, {400, 400}});
        // Content of 4400 in a window of 400 leaves 4000 to scroll, so a drag of 90 moves the
        // normalized position by 90 / 4000 = 0.0225.
        GameObject& content = AddWidget(window, "content", {{}, {4400, 400}});
        view = &window.Add<ScrollView>(content.Get<RectTransform>(), ScrollView::Axis::Horizontal);
        AddButton(content, "inside");
        AddButton(content, "clipped", {400, 0});
    });
    // The clipped button spans 300 to 500 right of the centre while the window ends at 200, so the
    // tap must miss it.
    Tap(kCentre + Vector2{400, 0});
    // The drag starts on the inside button. Having moved, it belongs to the scroll view, and the
    // release does not click.
    for (const float x : {0, -30, -60, -90}) Point(kCentre + Vector2{x, 0}, true);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f + 90.0f / 4000.0f, 1e-4f);
    Point(kCentre - Vector2{90, 0}, false);
    sandbox.RunSeconds(3);
    EXPECT_THAT(clicks, IsEmpty());
    // The drag alone ends at 0.5225; passing 0.58 takes the coasting after the release.
    EXPECT_GT(view->horizontalNormalizedPosition(), 0.58f);

    sandbox.input.wheel = 1;
    sandbox.RunSeconds(2);
    EXPECT_EQ(view->horizontalNormalizedPosition(), 0.0f);
}

TEST(Canvases, AnchoredWidgetsKeepToTheirCornerUnderEitherMatch) {
    struct Case {
        Vector2 screen;
        float match, scale;
    };
    // A match of 0 scales by width and 1 by height, against 1080 by 1920. The third case halves
    // both, so the corner widget is expected at (540, 960) - (50, 25) = (490, 935).
    for (const Case& c :
         {Case{{1080, 2400}, 0, 1}, Case{{1440, 1920}, 1, 1}, Case{{540, 960}, 0.5f, 0.5f}, Case{{2160, 1920}, 0, 2}}) {
        Sandbox sandbox{{c.screen}};
        GameObject& canvas = sandbox.scene().Instantiate([](GameObject& object) {
            AddCanvas(object, 0);
            AddWidget(AddWidget(object, "all", Placement::Fill()), "corner",
                      Placement::Anchored({1, 1}, {-100, -50}, {}));
        });
        canvas.Get<CanvasScaler>().SetMatchWidthOrHeight(c.match);
        const Vector2 corner = sandbox.scene().Find("corner")->transform().position();
        EXPECT_LT(glm::distance(corner, c.screen - Vector2{100, 50} * c.scale), 0.01f) << c.screen.x;
    }
}

TEST(Inputs, WhatBeginsUnderACaptureNeverReachesTheGame) {
    Input input;
    input.isCaptured = true;
    input.Take({.isPointerDown = true, .isBackPressed = true});
    EXPECT_FALSE(input.pointerWentDown() || input.backWentDown());
    input.isCaptured = false;
    // The pointer has been down since the capture, so it stays ignored until a frame reports it
    // up. The empty Take below is that frame.
    input.Take({.isPointerDown = true});
    EXPECT_FALSE(input.pointerHeld());
    input.Take({});
    input.Take({.isPointerDown = true});
    EXPECT_TRUE(input.pointerWentDown());
    input.isCaptured = true;
    input.Take({.isPointerDown = true});
    EXPECT_TRUE(input.pointerWentUp()) << "a capture lets go of a held pointer";
}

}  // namespace
}  // namespace inkpaw
