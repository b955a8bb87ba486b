/*
 * Holds what the bull dog does while idle and once knocked out. There are two ways to a knock-out:
 * a line hits the entered idle state, or the watcher started after the first line finds him pushed
 * too far. Both end in KnockOut, which changes the state to Stun; that state plays its animation,
 * waits, and reports the win. The routines run within the attempt's scope and check the bull dog's
 * state or the level's character before acting.
 */
#include "world/bull_dog/bull_dog_states.hpp"

#include <stdexcept>

#include "core/attempt.hpp"
#include "core/tags.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/scheduler.hpp"
#include "ui/sound_player.hpp"
#include "world/bull_dog/bull_dog_parts.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {
namespace {

// Lets StartState stop the barking of an earlier idle state.
constexpr std::string_view kBarkTag = "__";
// Setup turns his gravity off; WaitBark turns it on after this time.
constexpr float kWeightlessSeconds = 1.0f;
/// He barks twice after every third look round.
constexpr int kLooksPerBark = 3;

bool IsBullDogLevel(const _MainCharacterController& controller) {
    return controller.typeMainCharacter() == _TypeMainCharacter::BullDog;
}

}  // namespace

_BullDogStateIdle::Settings _BullDogStateIdle::Settings::Read(const Config& config) {
    return {config["durationCheckPos"].AsFloat(), config["distanceToWin"].AsFloat(),
            config["durationPlaySound"].AsFloat()};
}

void _BullDogStateIdle::Inject(Container& container) {
    container.Fill(_bullDog, _bullDogAnim, _bullDogTransform, _settings, _bullDogRigidbody, _playSoundClick,
                   _mainCharacterController, _attempt, _scheduler);
}

void _BullDogStateIdle::StartState() {
    // Takes away any speed left from before, which would carry him off while he has no gravity.
    _bullDogRigidbody->rigidbody2D().SetVelocity({});
    _bullDogAnim->PlayAnimBullDog(_StateBullDog::Idle, true);
    _scheduler->StopTag(kBarkTag);
    _scheduler->Run(WaitBark(*this), _attempt->scope(), kBarkTag);
}

Routine _BullDogStateIdle::WaitBark(_BullDogStateIdle idle) {
    const Seconds beat{idle._settings->durationPlaySound};
    co_await Seconds{kWeightlessSeconds};
    idle._bullDogRigidbody->rigidbody2D().SetGravityScale(1.0f);
    // With a beat of 2 seconds he barks at 1 and 3 seconds, rests for two more looks, and barks
    // again at 9. Standing is checked once per look, so the second bark of a pair may still follow
    // a knock-out.
    for (int look = 0; idle.IsStanding(); ++look) {
        if (look % kLooksPerBark == 0) {
            idle._playSoundClick->PlaySound(_TypeSounds::SoundBullDogIdle1, 1.0f);
            co_await beat;
            idle._playSoundClick->PlaySound(_TypeSounds::SoundBullDogIdle2, 1.0f);
        }
        co_await beat;
    }
}

void _BullDogStateIdle::OnCollisionEnter(Collider& other) {
    if (_isWin || !HasTag(other.gameObject(), _TagInGame::Line)) return;
    _scheduler->StopTag(kSharedRoutineTag);
    KnockOut();
}

void _BullDogStateIdle::DoActionWhenEndDrawLineFirstTime() {
    // A watcher still running is stopped first, so that there is one at a time.
    _scheduler->StopTag(kSharedRoutineTag);
    _scheduler->Run(WaitCheckDistance(), _attempt->scope(), kSharedRoutineTag);
}

Routine _BullDogStateIdle::WaitCheckDistance() {
    _isWin = false;
    float distance = 0.0f;
    // Both sides are squared distances. The first measurement comes after one full wait, and the
    // loop also ends when he is no longer standing; KnockOut then does nothing.
    while (distance < _settings->distanceToWin && IsStanding()) {
        co_await Seconds{_settings->durationCheckPos};
        distance = _bullDogTransform->GetDistanceBullDogFromStartPosToCurrentPos();
    }
    KnockOut();
}

bool _BullDogStateIdle::IsStanding() const {
    return _bullDog->stateBullDog() == _StateBullDog::Idle && IsBullDogLevel(*_mainCharacterController);
}

void _BullDogStateIdle::KnockOut() {
    // Whichever way comes second finds him no longer idle and stops here, so he is knocked out
    // once.
    if (!IsStanding() || !_attempt->isRunning()) return;
    _isWin = true;
    // Must stay last: called from the entered state, this destroys the object it runs in.
    _bullDog->ChangeStateBullDog(_StateBullDog::Stun);
}

_BullDogStateStun::Setting _BullDogStateStun::Setting::Read(const Config& config) {
    return {config["durationActionWin"].AsFloat()};
}

void _BullDogStateStun::Inject(Container& container) {
    container.Fill(_bullDogAnim, _setting, _mainCharacterController, _attempt, _scheduler);
}

void _BullDogStateStun::StartState() {
    // Ends with the attempt or with this state, whichever goes first, so a state that was left
    // cannot report a win.
    _scheduler->Run(WaitActionWin(), _attempt->scope() & _lifetime);
}

Routine _BullDogStateStun::WaitActionWin() {
    // Returns at once, as the animation runs in its own routine. With a wait of 2.5 seconds, the
    // blow takes 1 and the daze the other 1.5.
    _bullDogAnim->PlayAnimStun();
    co_await Seconds{_setting->durationActionWin};
    // The level may have changed to another character during the wait.
    if (IsBullDogLevel(*_mainCharacterController)) _mainCharacterController->DoActionWinGame();
}

std::unique_ptr<_MainCharacterStateClass> _BullDogStateFactory::CreateStateDog(_StateBullDog state) const {
    switch (state) {
        case _StateBullDog::Idle: return _idle->Create();
        case _StateBullDog::Hit:
        case _StateBullDog::Stun: return _stun->Create();
    }
    // Reached only by a value outside the enum.
    throw std::runtime_error("the bull dog has no such state");
}

}  // namespace inkpaw
