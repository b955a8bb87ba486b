#pragma once

#include <memory>

#include "platform/inject/factory.hpp"
#include "platform/timing/routine.hpp"
#include "world/bull_dog/bull_dog.hpp"

namespace inkpaw {

class Config;
class Scheduler;
class _Attempt;
class _BullDogAnim;
class _IPlaySoundClickable;
class _MainCharacterController;

/// Barks until a line hits him. A second object of this class, never entered, watches how far he is pushed.
class _BullDogStateIdle : public _MainCharacterStateClass, public _IActionEndDrawLineFirstTimeable {
public:
    using Factory = FactoryOf<_BullDogStateIdle>;

    struct Settings {
        /// Seconds between two measurements.
        float durationCheckPos = 0.0f;
        /// The square of the distance that knocks him out.
        float distanceToWin = 0.0f;
        /// Seconds: one beat of his barking, which is two barks and two rests.
        float durationPlaySound = 0.0f;

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void StartState() override;
    void OnCollisionEnter(Collider& other) override;
    void DoActionWhenEndDrawLineFirstTime() override;

private:
    /// Works on a copy, because a knock-out destroys the state while gravity or a bark may still be due.
    static Routine WaitBark(_BullDogStateIdle idle);
    Routine WaitCheckDistance();
    bool IsStanding() const;
    void KnockOut();

    bool _isWin = false;

    _BullDog* _bullDog = nullptr;
    _BullDogAnim* _bullDogAnim = nullptr;
    _BullDogTransform* _bullDogTransform = nullptr;
    const Settings* _settings = nullptr;
    _BullDogRigidbody* _bullDogRigidbody = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

/// Knocked out; the win follows.
class _BullDogStateStun : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_BullDogStateStun>;

    struct Setting {
        /// Seconds from the knock-out to the win.
        float durationActionWin = 0.0f;

        static Setting Read(const Config& config);
    };

    void Inject(Container& container);
    void StartState() override;

private:
    Routine WaitActionWin();

    Lifetime _lifetime;

    _BullDogAnim* _bullDogAnim = nullptr;
    const Setting* _setting = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

/// Makes the state object that serves a state of the bull dog.
class _BullDogStateFactory {
public:
    void Inject(Container& container) { container.Fill(_idle, _stun); }

    std::unique_ptr<_MainCharacterStateClass> CreateStateDog(_StateBullDog state) const;

private:
    _BullDogStateIdle::Factory* _idle = nullptr;
    _BullDogStateStun::Factory* _stun = nullptr;
};

}  // namespace inkpaw
