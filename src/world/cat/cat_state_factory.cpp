/*
 * Picks the injected factory that fits a state and, for Idle and GoToPool, the kind of cat. The
 * result is a new state object that the caller owns.
 */
#include "world/cat/cat_state_factory.hpp"

#include <stdexcept>

namespace inkpaw {

void _CatStateFactory::Inject(Container& container) {
    container.Fill(_cat, _idleMap1, _appear, _idleWashing, _goToPool, _idleAndDuck, _playWithDuck, _idleWaitDonut,
                   _eatDonut);
}

std::unique_ptr<_MainCharacterStateClass> _CatStateFactory::CreateeStateCat(_StateCat state, _TypeCat typeCat) const {
    switch (state) {
        case _StateCat::Idle: return CreateIdle(typeCat);
        case _StateCat::Appear: return _appear->Create();
        case _StateCat::GoToPool:
            // Only the washing cat walks to a pool. For the other kinds GoToPool means playing
            // with the duck.
            if (typeCat == _TypeCat::WashingBody) return _goToPool->Create();
            return _playWithDuck->Create();
        case _StateCat::EatSomething: return _eatDonut->Create();
        // Happy ends up here.
        default: throw std::runtime_error("Error create factory cat");
    }
}

std::unique_ptr<_MainCharacterStateClass> _CatStateFactory::CreateIdle(_TypeCat typeCat) const {
    switch (typeCat) {
        case _TypeCat::RubbleDuck: return _idleAndDuck->Create();
        case _TypeCat::WashingBody: return _idleWashing->Create();
        case _TypeCat::OpenGift: return _idleMap1->Create();
        // Kinds without an idle state of their own, Null among them, wait for the donut.
        default: return _idleWaitDonut->Create();
    }
}

}  // namespace inkpaw
