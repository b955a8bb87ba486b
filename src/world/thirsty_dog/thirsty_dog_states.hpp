/*
 * Models the dog's states as separate objects, made by a factory from the state's enum value. Each
 * state gets its animation player through Inject, which has to run before StartState because the
 * pointers start out null.
 */
#pragma once

#include <memory>

#include "platform/inject/factory.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {

class _ThirstyDogAnim;

/// Dozes.
class _ThirstyDogStateIdle : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_ThirstyDogStateIdle>;

    void Inject(Container& container);
    void StartState() override;

private:
    _ThirstyDog* _thirstyDog = nullptr;
    _ThirstyDogAnim* _thirstyDogAnim = nullptr;
};

/// Gets up and drinks.
class _ThirstyDogStateDrinkSomeMilk : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_ThirstyDogStateDrinkSomeMilk>;

    void Inject(Container& container);
    void StartState() override;

private:
    _ThirstyDogAnim* _thirstyDogAnim = nullptr;
};

/// Has had his milk.
class _ThirstyDogStateHappy : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_ThirstyDogStateHappy>;

    void Inject(Container& container);
    void StartState() override;

private:
    _ThirstyDogAnim* _thirstyDogAnim = nullptr;
};

/// Makes the state object that serves a state of the thirsty dog.
class _ThisrtyDogFactory {
public:
    void Inject(Container& container) { container.Fill(_idle, _drinkSomeMilk, _happy); }

    // The caller owns the new state object. A value without a state class ends in a
    // std::runtime_error.
    std::unique_ptr<_MainCharacterStateClass> CreateStateThirstyDog(_StateThirstyDog state) const;

private:
    // The factories are borrowed and null until Inject, which must therefore come before
    // CreateStateThirstyDog.
    _ThirstyDogStateIdle::Factory* _idle = nullptr;
    _ThirstyDogStateDrinkSomeMilk::Factory* _drinkSomeMilk = nullptr;
    _ThirstyDogStateHappy::Factory* _happy = nullptr;
};

}  // namespace inkpaw
