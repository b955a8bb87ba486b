/*
 * Declares the factory through which _Cat::ChangeStateCat gets its state objects, so that the cat
 * need not know the state classes.
 */
#pragma once

#include <memory>

#include "world/cat/cat.hpp"
#include "world/cat/cat_states.hpp"

namespace inkpaw {

/// Makes the state object that serves a state for a kind of cat.
class _CatStateFactory {
public:
    void Inject(Container& container);

    // Inject must have run, as the factory pointers are used unchecked. The kind matters only for
    // Idle and GoToPool.
    std::unique_ptr<_MainCharacterStateClass> CreateeStateCat(_StateCat state, _TypeCat typeCat) const;

private:
    std::unique_ptr<_MainCharacterStateClass> CreateIdle(_TypeCat typeCat) const;

    _Cat* _cat = nullptr;
    // One factory per state class. The four idle ones are chosen between in CreateIdle.
    _StateIdleCatMap_1::Factory* _idleMap1 = nullptr;
    _StateAppearCat::Factory* _appear = nullptr;
    _StateIdleCatWashing::Factory* _idleWashing = nullptr;
    _StateGoToPoolToWashingCat::Factory* _goToPool = nullptr;
    _StateCatIdleAndDuck::Factory* _idleAndDuck = nullptr;
    _StateCatPlayWithDuck::Factory* _playWithDuck = nullptr;
    _StateCatIdleWaitDonut::Factory* _idleWaitDonut = nullptr;
    _StateCatEatDonut::Factory* _eatDonut = nullptr;
};

}  // namespace inkpaw
