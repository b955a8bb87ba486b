/*
 * Runs the countdown that a duck must sit out in the zone on a cat level. Trigger contacts start
 * and cancel it, OnUpdate takes the time off, and a separate ticker writes the whole seconds to
 * the label. When time is up the cat is sent to its finish, and the duck is moved to the cat once
 * the right animation plays. InitWater brings all of this back to the start for each attempt.
 */
#include "world/arena_check_player.hpp"

#include "core/attempt.hpp"
#include "core/event_function_game_controller.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "ui/ui_in_game.hpp"
#include "world/cat/cat.hpp"
#include "world/cat/cat_skeleton_anim.hpp"
#include "world/donut.hpp"
#include "world/level_objects.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {
namespace {

// Frames between two refreshes of the label.
constexpr int kTickerFrames = 30;
/// From the top of the zone to the middle of the countdown.
constexpr float kCountDownLift = 0.5f;

}  // namespace

_ArenaCheckPlayer& _ArenaCheckPlayer::Build(GameObject& object) {
    BuildZone(object);
    return object.Add<_ArenaCheckPlayer>();
}

void _ArenaCheckPlayer::Inject(Container& container) {
    container.Fill(_cat, _eventFunctionGame, _uiInGame, _catSkeletonAnim, _actionReplay, _mainCharacterController,
                   _attempt, _scheduler, _streams, _tweens);
}

void _ArenaCheckPlayer::OnEnable() {
    InitWater();
    _actionReplay->RegisterDoReplay(*this);
}

void _ArenaCheckPlayer::OnDisable() {
    ResetCountDown();
    _actionReplay->DeregisterDoreplay(*this);
}

// Registers again because OnUpdate takes the zone off the update list when a countdown is
// completed.
void _ArenaCheckPlayer::InitWater() {
    ResetCountDown();
    _eventFunctionGame->RegisterUpdateableObject(*this);
}

// Ending the lifetime stops the label's tickers, and clearing the flag stops OnUpdate from
// counting, so a duck that comes back starts from the full time.
void _ArenaCheckPlayer::ResetCountDown() {
    _disposable.End();
    _uiInGame->SetActiveTextCountDown(false);
    _isDuck = false;
    _timeCheckDuck = _timeOutCheckDuck;
}

void _ArenaCheckPlayer::OnTriggerEnter(Collider& other) {
    if (!HasTag(other.gameObject(), _TagInGame::Donut)) return;
    auto& donut = other.gameObject().Get<_Donut>();
    donut.FixPositionDonutFollowCat();
    donut.rigidbody2D().SetFreezeRotation(true);
}

void _ArenaCheckPlayer::OnTriggerStay(Collider& other) {
    const bool isCatLevel = _mainCharacterController->typeMainCharacter() == _TypeMainCharacter::Cat;
    // Contacts count only on a cat level and while the attempt is running.
    if (!IsCounted(other) || !isCatLevel || !_attempt->isRunning()) return;
    if (!_isDuck) StartCountDown();
    _uiInGame->SetActiveTextCountDown(true);
    UpdateTextCountDown(other.gameObject());
}

void _ArenaCheckPlayer::OnTriggerExit(Collider& other) {
    if (IsCounted(other)) ResetCountDown();
}

bool _ArenaCheckPlayer::IsCounted(const Collider& other) const {
    // Once the time has run out the duck no longer counts, so its leaving the zone cannot reset a
    // completed countdown.
    return _timeCheckDuck > 0.0f && HasTag(other.gameObject(), _TagInGame::Duck);
}

void _ArenaCheckPlayer::StartCountDown() {
    _isDuck = true;
    // Ties the countdown to the current attempt: when that ends, OnUpdate stops counting.
    _countedAttempt = _attempt->scope();
    const Rect zone = gameObject().Get<BoxCollider>().bounds();
    _uiInGame->textCountDown().transform().SetPosition({zone.centre().x, zone.max.y + kCountDownLift});
    _uiInGame->UpdateTextCountDown(static_cast<int>(_timeCheckDuck));
}

void _ArenaCheckPlayer::OnUpdate(float deltaTime) {
    if (!_isDuck || !_countedAttempt.alive()) return;
    // Time goes down only while a duck is counted, and the step that reaches 0 or less finishes
    // the countdown.
    _timeCheckDuck -= deltaTime;
    if (_timeCheckDuck > 0.0f) return;
    _cat->CatGoToPosFinishCat();
    // Without this the next frame would find the time still at or below 0 and send the cat again.
    _eventFunctionGame->DeregisterUpdateableObject(*this);
}

void _ArenaCheckPlayer::UpdateTextCountDown(GameObject& duck) {
    _streams->EveryFrames(kTickerFrames, _countedAttempt & _disposable, [this, &duck] {
        // The cast drops the fraction: 2.9 shows as 2, and 0.9 already as 0. The duck's move is
        // therefore requested up to a second before OnUpdate sends the cat, and WaitMoveDuck
        // bridges the gap.
        const int secondsLeft = static_cast<int>(_timeCheckDuck);
        _uiInGame->UpdateTextCountDown(secondsLeft);
        if (secondsLeft != 0) return;
        _disposable.End();
        MoveDuckToPosCatsLeg(duck);
    });
}

void _ArenaCheckPlayer::MoveDuckToPosCatsLeg(GameObject& duck) {
    // The label can reach 0 more than once, and one move is enough.
    _duckMove.End();
    // The move gets a lifetime of its own, since the label's has just been ended.
    _scheduler->Run(WaitMoveDuck(duck), _countedAttempt & _duckMove);
}

Routine _ArenaCheckPlayer::WaitMoveDuck(GameObject& duck) {
    while (!_catSkeletonAnim->CheckStateAnimCat(_StateAnimCat::DuckPlay)) co_await NextFrame{};
    _uiInGame->SetActiveTextCountDown(false);
    // The tween lasts only as long as the counted attempt; the duck is hidden when it arrives.
    _tweens->Move(duck.transform(), _cat->posObjectWithCat(), _durationMoveDuckToPosCat)
        .During(_countedAttempt)
        .OnComplete([&duck] { duck.SetActive(false); });
}

}  // namespace inkpaw
