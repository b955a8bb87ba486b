/*
 * Holds pointers to the renderers that are switched on, calls their animations, and sorts those to
 * be drawn into `_drawOrder`, a buffer kept between calls. Removal only blanks an entry; `Animate`
 * drops the blanks before its loop, so `Draw` has to step over them.
 */
#include "platform/render/stage.hpp"

#include <algorithm>
#include <utility>

#include "platform/base/faults.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

void Stage::Add(Renderer& renderer) {
    _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
    // Erasing here would shift later entries under a running `Animate`, which would then skip one.
    if (const auto found = std::ranges::find(_renderers, &renderer); found != _renderers.end()) *found = nullptr;
}

void Stage::Animate(const Time& time) {
    std::erase(_renderers, nullptr);
    // By index, because an animation's callback may switch more renderers on.
    for (std::size_t i = 0, count = _renderers.size(); i < count; ++i) {
        // `count` was read before the loop, so a renderer added meanwhile waits for the next call.
        if (Renderer* renderer = _renderers[i]) _faults.Guard([&] { renderer->Animate(time); });
    }
}

void Stage::Draw(Painter& painter) const {
    if (!_camera) return;
    _drawOrder.clear();
    for (const Renderer* renderer : _renderers) {
        if (!renderer || renderer->gameObject().FindInParents<DrawsChildren>()) continue;
        // Orders 1, 0, 1 draw second, first, third, as `arrival` breaks the tie.
        _drawOrder.push_back({renderer->sortingOrder, _drawOrder.size(), renderer});
    }
    // A stable sort would allocate.
    std::ranges::sort(_drawOrder, {}, [](const Entry& entry) { return std::pair{entry.sortingOrder, entry.arrival}; });

    painter.SetView(_camera->visibleArea(), 2.0f * _camera->restingSize());
    for (const Entry& entry : _drawOrder) entry.renderer->Draw(painter);
}

}  // namespace inkpaw
