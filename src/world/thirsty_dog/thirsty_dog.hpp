/*
 * Declares the dog as a scene component that the game sets up from level data and that listens for
 * contacts. Set-up and state changes both pass through `ChangeStateThirstyDog`, which keeps the
 * state object and its enum value in step.
 */
#pragma once

#include <cstdint>

#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class _ThirstyTransform;
class _ThisrtyDogFactory;

enum class _StateThirstyDog : std::uint8_t { Idle, DrinkSomeMilk, Happy };

/// A dog that dozes. Nothing in play takes him out of `Idle`, so his levels cannot be won.
class _ThirstyDog : public Component, public ContactListener, public _ISetupable {
public:
    static _ThirstyDog& Build(GameObject& object);

    _StateThirstyDog stateThirstyDog() const { return _stateThirstyDog; }

    void SetupMainCharacter(const _DataMap& data) override { InitThirstyDogWhenStartOrReplayGame(data); }
    void ChangeStateThirstyDog(_StateThirstyDog state);
    void OnCollisionEnter(Collider& other) override;

private:
    void Inject(Container& container) override;
    void Constructor(_ThirstyTransform& transform, _ThisrtyDogFactory& factory);
    void InitThirstyDogWhenStartOrReplayGame(const _DataMap& data);

    // Reads `Idle` even before set-up, when no state has been entered yet.
    _StateThirstyDog _stateThirstyDog = _StateThirstyDog::Idle;
    _CurrentState _state;

    // Both pointers stay null until `Inject`, so set-up and state changes must come after it.
    _ThirstyTransform* _thirstyTransform = nullptr;
    _ThisrtyDogFactory* _thisrtyDogFactory = nullptr;
};

}  // namespace inkpaw
