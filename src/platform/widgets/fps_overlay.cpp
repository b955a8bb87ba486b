/*
 * Builds a small label on a canvas of its own and rewrites its text on each tick from the bound
 * `FrameRate`.
 */
#include "platform/widgets/fps_overlay.hpp"

#include <limits>

#include <fmt/core.h>

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

constexpr TextStyle kStyle{
    .size = 44.0f, .outlineColor = Color::Hex(0), .outlineWidth = 4.0f, .align = TextAlign::Left};

}  // namespace

FpsOverlay& FpsOverlay::Build(GameObject& object) {
    // The highest possible order sorts it in front of canvases with any lower one.
    AddCanvas(object, std::numeric_limits<int>::max());
    GameObject& corner = AddWidget(object, "Rate", Placement::Anchored({0, 0}, {140, 40}, {240, 60}));
    return object.Add<FpsOverlay>(corner.Add<Label>("", kStyle));
}

void FpsOverlay::Inject(Container& container) {
    // The binding is optional; without it the pointer stays null and the label stays empty.
    if (container.HasBinding<FrameRate>()) container.Fill(_frameRate);
}

void FpsOverlay::Tick() {
    // Rounds to a whole number: 59.7 reads "60 FPS".
    if (_frameRate) _label.text = fmt::format("{:.0f} FPS", _frameRate->picturesPerSecond);
}

}  // namespace inkpaw
