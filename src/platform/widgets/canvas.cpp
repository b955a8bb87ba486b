/*
 * Keeps a canvas registered with the event system while it is enabled, and fits its rectangle to
 * the screen. The scaler picks the side to match on injection; a later `SetMatchWidthOrHeight`
 * recomputes size, scale and position together.
 */
#include "platform/widgets/canvas.hpp"

#include <cmath>

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/screen.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

constexpr Screen kReferenceScreen{{1080.0f, 1920.0f}};

}  // namespace

Canvas::~Canvas() {
    // The pointer is null if injection never happened. Removing a canvas that is already off
    // changes nothing.
    if (_eventSystem) _eventSystem->Remove(*this);
}

void Canvas::Inject(Container& container) {
    container.Fill(_eventSystem);
}

void Canvas::OnEnable() {
    _eventSystem->Add(*this);
}

void Canvas::OnDisable() {
    _eventSystem->Remove(*this);
}

void CanvasScaler::Inject(Container& container) {
    container.Fill(_screen);
    SetMatchWidthOrHeight(_screen->aspect() > kReferenceScreen.aspect() ? 1.0f : 0.0f);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    const Vector2 ratio = _screen->size / kReferenceScreen.size;
    // On a 1440 by 1920 screen, match 1 gives scale 1 and a size of 1440 by 1920; match 0 gives
    // 4/3 and 1080 by 1440.
    const float scale = std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
    gameObject().Get<RectTransform>().SetSizeDelta(_screen->size / scale);
    transform().SetLocalScale(Vector3{scale});
    transform().SetPosition(_screen->size / 2.0f);
}

Canvas& AddCanvas(GameObject& object, int sortingOrder) {
    object.Add<RectTransform>(Placement{.size = kReferenceScreen.size});
    object.Add<CanvasScaler>();
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

}  // namespace inkpaw
