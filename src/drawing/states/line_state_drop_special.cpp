/*
 * Lets a held ball go. Enter moves it to the place of an awaited hint, if there is one, and starts
 * a routine that keeps gravity off for a set time before the ball falls. Contacts are passed to
 * the rigidbody wrapper, which can hook the ball onto a hinge.
 */
#include "drawing/states/line_state_drop_special.hpp"

#include "core/game_controller.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/line_view.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {

_LineStateDropSpecial::Settings _LineStateDropSpecial::Settings::Read(const Config& config) {
    return {.durationDisableTrigger = config["durationDisableTrigger"].AsFloat()};
}

void _LineStateDropSpecial::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineView, _createLineHint, _mainCharacterController, _lineRigidbody,
                   _cat, _gameEvent, _gameController, _settings, _scheduler);
}

void _LineStateDropSpecial::Enter() {
    // The game can be won while the ball is still held. The line then goes before it is subscribed
    // or the character is told.
    if (_gameController->statePlayGame == _StatePlayGame::Win) {
        _lineManager->ChangeStateDrawLine(_StateDrawLine::DisbaleLine);
        return;
    }
    if (_createLineHint->awaitedHint()) {
        // The hint's place counts, not the place where the finger let go.
        _lineFacade->mytrf().SetPosition(_createLineHint->posLineHintCircle());
        _createLineHint->MarkDrawn();
    }
    _lineRigidbody->SetTypeBody(false);
    _lineFacade->SetInFront(false);
    _lineManager->SubscribeDisableLine();
    _lineView->WaitPlayerStartDraw();
    _mainCharacterController->DoActionEndDrawLineFirstTime();
    _scheduler->Run(WaitDisableTriggerEnter(), _lineFacade->scope());
}

Routine _LineStateDropSpecial::WaitDisableTriggerEnter() {
    _lineRigidbody->rigid().SetGravityScale(0.0f);
    co_await Seconds{_settings->durationDisableTrigger};
    _lineRigidbody->rigid().SetGravityScale(1.0f);
}

// There is no time window here, unlike in the states for strokes and hints: a contact can still
// hook the ball while it falls.
void _LineStateDropSpecial::OnTriggerEnter(Collider& other) {
    _lineRigidbody->HookOntoHinge(other);
}

}  // namespace inkpaw
