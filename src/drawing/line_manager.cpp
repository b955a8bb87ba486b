/*
 * Runs one line through its drawing states. Initialize enters BeginDraw, Tick forwards to the
 * current state, and states move on by calling ChangeStateDrawLine, which also reports to the game
 * controller. The view's disable event ends in the same method through DisableLine, but only while
 * the line is subscribed.
 */
#include "drawing/line_manager.hpp"

#include <stdexcept>

#include "core/game_controller.hpp"
#include "drawing/line_view.hpp"
#include "drawing/states/line_state_disable_line.hpp"
#include "drawing/states/line_state_disble_immidiate.hpp"
#include "drawing/states/line_state_draw_special.hpp"
#include "drawing/states/line_state_drawing.hpp"
#include "drawing/states/line_state_drop_special.hpp"
#include "drawing/states/line_state_end_draw.hpp"
#include "drawing/states/line_state_line_hint.hpp"
#include "drawing/states/line_state_start_draw.hpp"

namespace inkpaw {

void _LineManager::Inject(Container& container) {
    container.Fill(_gameController, _lineView);
    // The position in this list is the state's numeric value, so the order must match
    // _StateDrawLine. Swapping two entries would enter the wrong state without an error.
    _states = {
        &container.Resolve<_LineStateStartDraw>(),   &container.Resolve<_LineStateDrawing>(),
        &container.Resolve<_LineStateEndDraw>(),     &container.Resolve<_LineStateDisableLine>(),
        &container.Resolve<_LineStateDrawSpecial>(), &container.Resolve<_LineStateDropSpecial>(),
        &container.Resolve<_LineStateLineHint>(),    &container.Resolve<_LineStateDisbleImmidiate>(),
    };
}

void _LineManager::Initialize() {
    if (_currentStateDrawLine != _StateDrawLine::Null) throw std::logic_error("a line is initialised only once");
    ChangeStateDrawLine(_StateDrawLine::BeginDraw);
}

void _LineManager::Tick() {
    _currentStateClassLine->Tick();
}

void _LineManager::ChangeStateDrawLine(_StateDrawLine state) {
    // Asking for the current state does nothing, so its Enter does not run twice.
    if (state == _currentStateDrawLine) return;
    // at() throws on a value beyond the table before either field has changed. Both fields are set
    // before Enter, so an Enter that changes state again nests cleanly and its choice stays
    // current.
    _currentStateClassLine = _states.at(static_cast<std::size_t>(state));
    _currentStateDrawLine = state;
    _currentStateClassLine->Enter();
    _gameController->stateDrawLine = state;
}

void _LineManager::DisableLine() {
    ChangeStateDrawLine(_StateDrawLine::LineDisableImmidiate);
}

void _LineManager::SubscribeDisableLine() {
    // Removing first keeps a repeated call from registering the handler twice.
    UnsubscribeDisableLine();
    _lineView->EventDisableLineEvent().Add(this, [this] { DisableLine(); });
}

void _LineManager::UnsubscribeDisableLine() {
    _lineView->EventDisableLineEvent().Remove(this);
}

}  // namespace inkpaw
