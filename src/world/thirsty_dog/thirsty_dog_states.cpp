/*
 * Turns each state of the dog into one call on its animation player. The factory picks the state
 * object, and StartState then starts the matching animation, so the states hold no timing of their
 * own.
 */
#include "world/thirsty_dog/thirsty_dog_states.hpp"

#include <stdexcept>

#include "world/thirsty_dog/thirsty_dog_parts.hpp"

namespace inkpaw {

void _ThirstyDogStateIdle::Inject(Container& container) {
    container.Fill(_thirstyDog, _thirstyDogAnim);
}

void _ThirstyDogStateIdle::StartState() {
    _thirstyDogAnim->PlayAnimIdle();
}

void _ThirstyDogStateDrinkSomeMilk::Inject(Container& container) {
    container.Fill(_thirstyDogAnim);
}

void _ThirstyDogStateDrinkSomeMilk::StartState() {
    _thirstyDogAnim->PlayAnimDrinkSomeMilk();
}

void _ThirstyDogStateHappy::Inject(Container& container) {
    container.Fill(_thirstyDogAnim);
}

void _ThirstyDogStateHappy::StartState() {
    _thirstyDogAnim->PlayAnimHappy();
}

std::unique_ptr<_MainCharacterStateClass> _ThisrtyDogFactory::CreateStateThirstyDog(_StateThirstyDog state) const {
    switch (state) {
        case _StateThirstyDog::Idle: return _idle->Create();
        case _StateThirstyDog::DrinkSomeMilk: return _drinkSomeMilk->Create();
        case _StateThirstyDog::Happy: return _happy->Create();
    }
    // Reached by a value that no case lists, such as one cast from an integer, since every case
    // returns.
    throw std::runtime_error("the thirsty dog has no such state");
}

}  // namespace inkpaw
