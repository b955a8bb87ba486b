/*
 * Draws a closed path as dots whenever the line view's handler, set in OnStart, is called. The
 * path is split into edges, and a routine for each edge places its dots through the object pool.
 * The dots are gathered in _listDots, which DisableAllDot walks to switch them off.
 */
#include "drawing/hints/line_hint_controller.hpp"

#include <stdexcept>

#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "core/my_object_pool.hpp"
#include "drawing/line_view.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"

namespace inkpaw {
namespace {

void BuildDot(GameObject& object) {
    object.name = "Hint Dot";
    object.Add<SpriteRenderer>(&object.assets().GetPicture("world/hint_dot"), order::kHint);
}

}  // namespace

_LineHintController& _LineHintController::Build(GameObject& object) {
    object.name = "Hint Dots";
    auto& controller = object.Add<_LineHintController>();
    controller._delta = object.assets().settings()["hints"]["dotSpacing"].AsFloat();
    // With a spacing of 0 or less, the loop that places dots along an edge would never reach its
    // end.
    if (controller._delta <= 0.0f) throw std::runtime_error("the setting hints/dotSpacing must be more than 0");
    controller._dotTemplate = BuildDot;
    return controller;
}

void _LineHintController::Inject(Container& container) {
    container.Fill(_lineView, _gameController, _scheduler);
}

void _LineHintController::OnCreate() {
    myTrf = &transform();
}

void _LineHintController::OnStart() {
    _lineView->drawLineHintHandler = [this](const std::vector<Vector2>& lineHint) { DrawLineHint(lineHint); };
}

void _LineHintController::DrawLineHint(const std::vector<Vector2>& lineHint) {
    // The routine takes the points by value, so the caller's list need not outlive this call.
    _scheduler->Run(WaitDrawLineHint(lineHint), lifetime());
}

void _LineHintController::DrawDot(Vector2 vtStart, Vector2 vtEnd) {
    _scheduler->Run(WaitDrawLineDot(vtStart, vtEnd), lifetime());
}

GameObject& _LineHintController::GetOneDot(Vector2 posDot) {
    return _gameController->myObjectPool().SpawnerPool(_dotTemplate, _listDots, posDot, myTrf);
}

void _LineHintController::DisableAllDot() {
    _scheduler->Run(WaitDisableAllDot(), lifetime());
}

Routine _LineHintController::WaitDrawLineHint(std::vector<Vector2> lineHint) {
    if (lineHint.size() < 2) co_return;
    // The wrapped index adds the closing edge: three points give 0 to 1, 1 to 2 and 2 to 0.
    for (std::size_t i = 0; i < lineHint.size(); ++i) DrawDot(lineHint[i], lineHint[(i + 1) % lineHint.size()]);
    co_await NextFrame{};
}

Routine _LineHintController::WaitDrawLineDot(Vector2 vtStart, Vector2 vtEnd) {
    const float length = glm::distance(vtStart, vtEnd);
    // An edge of length 1 with a spacing of 0.25 gets dots at 0, 0.25, 0.5 and 0.75; its end point
    // is the next edge's first dot. An edge of length 0 gets none, so the division by length is
    // never reached.
    for (int dot = 0; static_cast<float>(dot) * _delta < length; ++dot) {
        GetOneDot(glm::mix(vtStart, vtEnd, static_cast<float>(dot) * _delta / length));
    }
    co_await NextFrame{};
}

Routine _LineHintController::WaitDisableAllDot() {
    for (GameObject* dot : _listDots) dot->SetActive(false);
    co_await NextFrame{};
}

}  // namespace inkpaw
