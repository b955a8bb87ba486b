/*
 * Declares the bull dog's component and his states. He is set up through _ISetupable, hears of
 * contacts through ContactListener, and hands the behaviour to a replaceable state object.
 */
#pragma once

#include <cstdint>

#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class _BullDogRigidbody;
class _BullDogStateFactory;
class _BullDogTransform;
class _GameController;

// The factory serves Hit and Stun with the same state class; the animations tell them apart.
enum class _StateBullDog : std::uint8_t { Idle, Hit, Stun };

/// The one bull dog of all his levels. A line that hits him, or a push far enough from his place, knocks him out.
class _BullDog : public Component, public ContactListener, public _ISetupable {
public:
    static _BullDog& Build(GameObject& object);

    // Lets the states and their routines ask whether he is still idle before they act.
    _StateBullDog stateBullDog() const { return _stateBullDog; }

    void SetupMainCharacter(const _DataMap& data) override { InitBullDogWhenStartOrReplayGame(data); }
    void ChangeStateBullDog(_StateBullDog state);
    void OnCollisionEnter(Collider& other) override;

private:
    void Inject(Container& container) override;
    void Constructor(_BullDogTransform& bullDogTransform, _BullDogStateFactory& bullDogStateFactory,
                     _BullDogRigidbody& bullDogRigidbody, _GameController& gameController);
    void InitBullDogWhenStartOrReplayGame(const _DataMap& data);

    // Names the state held in _state; ChangeStateBullDog sets both, and they must change together.
    _StateBullDog _stateBullDog = _StateBullDog::Idle;
    _CurrentState _state;

    _BullDogTransform* _bullDogTransform = nullptr;
    _BullDogStateFactory* _bullDogStateFactory = nullptr;
    _BullDogRigidbody* _bullDogRigidbody = nullptr;
    _GameController* _gameController = nullptr;
};

}  // namespace inkpaw
