/*
 * Turns pointer frames into clicks, drags and wheel scrolling, and draws the canvases in sorted
 * order. `Step` compares the pointer with the last frame and calls `Press`, `Hold` or `Release`,
 * which share the pressed button and the scrolled view as handles. Hit testing walks canvases and
 * children in the reverse of drawing order, so the frontmost widget wins. The same test decides
 * clicks, the pressed look and `ReachableButtons`, which keeps the three in agreement.
 */
#include "platform/widgets/event_system.hpp"

#include <algorithm>

#include "platform/base/faults.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_painter.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace inkpaw {
namespace {

/// How far a pressed finger may wander before it drags, in screen pixels.
constexpr float kDragThreshold = 20.0f;

// Tests in the widget's own space, so rotation and scale count. A zero cross product means a
// widget flattened to nothing, whose transform has no inverse.
bool Holds(const RectTransform& area, Vector2 pixel) {
    const Affine& toScreen = area.transform().localToWorld();
    return Cross(toScreen.x, toScreen.y) != 0.0f && area.rect().Contains(toScreen.Inverse().Point(pixel));
}

/// The frontmost object of the branch that takes a touch at `pixel`.
GameObject* HitIn(GameObject& object, Vector2 pixel) {
    const auto* group = object.Find<CanvasGroup>();
    if (group && !group->blocksRaycasts) return nullptr;
    const bool scrolls = object.Find<ScrollView>() != nullptr;
    // What a scroll view clips away must not take touches either.
    if (scrolls && !Holds(object.Get<RectTransform>(), pixel)) return nullptr;

    const std::vector<Transform*>& children = object.transform().children();
    // Later children are drawn on top, so they are asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        GameObject& below = (*child)->gameObject();
        if (!below.activeSelf() || below.Find<Canvas>()) continue;
        if (GameObject* hit = HitIn(below, pixel)) return hit;
    }
    const auto* graphic = object.Find<Graphic>();
    const bool takesTouch =
        graphic && graphic->isLive() && graphic->raycastTarget && Holds(graphic->rectTransform(), pixel);
    // A scroll view takes the touch even between its items, so a drag can start on an empty spot.
    return scrolls || takesTouch ? &object : nullptr;
}

// Looks only at the nearest handler: if that one is not live the result is null, even when a live
// one sits further up.
template <class T>
T* HandlerOf(GameObject* hit) {
    T* handler = hit ? hit->FindInParents<T>() : nullptr;
    return handler && handler->isLive() ? handler : nullptr;
}

}  // namespace

std::vector<Button*> EventSystem::ReachableButtons() const {
    std::vector<Button*> reachable;
    for (const Canvas* canvas : SortedCanvases()) {
        const Rect screen = canvas->gameObject().Get<RectTransform>().screenRect();
        for (Button* button : canvas->gameObject().FindAllInChildren<Button>()) {
            const Vector2 centre = button->transform().position();
            // A button in a nested canvas also turns up in the search of the outer one; this check
            // lists it once, under its nearest canvas.
            if (button->gameObject().FindInParents<Canvas>() != canvas || !screen.Contains(centre)) continue;
            if (ButtonAt(centre) == button) reachable.push_back(button);
        }
    }
    return reachable;
}

void EventSystem::Step(const FrameInput& input) {
    if (input.isPointerDown) {
        _isDown ? Hold(input.pointer) : Press(input.pointer);
    } else if (_isDown) {
        Release(input.pointer);
    } else if (input.wheel != 0.0f) {
        if (auto* view = HandlerOf<ScrollView>(HitAt(input.pointer))) view->Wheel(input.wheel);
    }
    _isDown = input.isPointerDown;
    // Updated last, because `Hold` needs the pixel of the previous frame.
    _lastPixel = input.pointer;
}

void EventSystem::Press(Vector2 pixel) {
    GameObject* hit = HitAt(pixel);
    auto* button = HandlerOf<Button>(hit);
    // One press may arm both a button and the view around it; `Hold` and `Release` settle which of
    // them acts.
    auto* view = HandlerOf<ScrollView>(hit);
    _selected = button ? Handle{button->gameObject()} : Handle<GameObject>{};
    _pressed = button ? Handle{*button} : Handle<Button>{};
    _scrolled = view ? Handle{*view} : Handle<ScrollView>{};
    if (view) view->StopMovement();
    _pressPixel = pixel;
    _isDragging = false;
}

void EventSystem::Hold(Vector2 pixel) {
    // With no view to scroll, the button stays pressed however far the finger moves, and `Release`
    // decides.
    if (!_scrolled || !_scrolled->isLive()) return;
    if (!_isDragging && glm::distance(pixel, _pressPixel) < kDragThreshold) return;
    _isDragging = true;
    // Once a drag begins, the press can no longer become a click.
    _pressed = {};
    // Passes on only the latest movement. From a press at y = 100 through 110 to 125, the first
    // drag is 15, not 25.
    _scrolled->Drag(pixel - _lastPixel);
}

void EventSystem::Release(Vector2 pixel) {
    if (_isDragging && _scrolled) _scrolled->EndDrag();
    Button* button = _pressed.get();
    _pressed = {};
    // Sliding off the button and back before letting go still clicks; letting go elsewhere does
    // not.
    if (!button || ButtonAt(pixel) != button) return;
    _faults.Guard([button] {
        if (button->onClick) button->onClick();
        button->listeners();
    });
}

void EventSystem::DrawCanvasesBehindWorld(Painter& painter) const {
    for (const Canvas* canvas : SortedCanvases()) {
        if (canvas->sortingOrder < 0) CanvasPainter{painter, nullptr}.Draw(*canvas);
    }
}

void EventSystem::DrawCanvasesOverWorld(Painter& painter) const {
    // The pressed look goes away while the pointer is off the button, just when a release would
    // not click.
    const bool looksPressed = _pressed && ButtonAt(_lastPixel) == _pressed.get();
    CanvasPainter canvasPainter{painter, looksPressed ? &_pressed->gameObject() : nullptr};
    for (const Canvas* canvas : SortedCanvases()) {
        if (canvas->sortingOrder >= 0) canvasPainter.Draw(*canvas);
    }
}

// An insertion sort: stable, free of allocation, and all but idle on a list that is in order.
const std::vector<Canvas*>& EventSystem::SortedCanvases() const {
    const auto isBehind = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    for (auto next = _canvases.begin(); next != _canvases.end(); ++next) {
        // Orders 0, 5, 3: the 3 belongs before the 5, and the rotation gives 0, 3, 5. Among
        // equals, the canvas switched on later stays in front.
        std::rotate(std::upper_bound(_canvases.begin(), next, *next, isBehind), next, next + 1);
    }
    return _canvases;
}

GameObject* EventSystem::HitAt(Vector2 pixel) const {
    const std::vector<Canvas*>& canvases = SortedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* hit = HitIn((*canvas)->gameObject(), pixel)) return hit;
    }
    return nullptr;
}

Button* EventSystem::ButtonAt(Vector2 pixel) const {
    return HandlerOf<Button>(HitAt(pixel));
}

}  // namespace inkpaw
