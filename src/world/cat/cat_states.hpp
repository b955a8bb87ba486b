#pragma once

#include "platform/base/lifetime.hpp"
#include "platform/inject/factory.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class Config;
class FrameStreams;
class PhysicsWorld;
class _Attempt;
class _Cat;
class _CatSkeletonAnim;
class _CatTransform;
class _GameController;
class _GameEvent;
class _MainCharacterController;

// A state that is also an action is bound a second time under that action's id. That object is never entered.

/// Hidden in the gift box. As an action it watches for the plank on the box to be gone.
class _StateIdleCatMap_1 : public _MainCharacterStateClass, public _IActionEndDrawLineFirstTimeable {
public:
    using Factory = FactoryOf<_StateIdleCatMap_1>;

    void Inject(Container& container);
    void StartState() override;
    void DoActionWhenEndDrawLineFirstTime() override;
    bool IsCollisionWood() const;

private:
    Lifetime _woodTests;

    _Cat* _cat = nullptr;
    _CatTransform* _catTransform = nullptr;
    _Attempt* _attempt = nullptr;
    FrameStreams* _streams = nullptr;
    PhysicsWorld* _physics = nullptr;
};

/// Comes out of the gift box, which wins the level.
class _StateAppearCat : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_StateAppearCat>;

    struct Settings {
        /// The local scale that the cat takes on, whatever the level gave it.
        Vector3 scaleCat{1.0f};

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void StartState() override;

private:
    const Settings* _settings = nullptr;
    _GameController* _gameController = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
    _CatTransform* _catTransform = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
};

/// Waits for the bath to fill.
class _StateIdleCatWashing : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_StateIdleCatWashing>;

    void Inject(Container& container);
    void StartState() override;

private:
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
};

/// Walks to the bath. As the win action it washes.
class _StateGoToPoolToWashingCat : public _MainCharacterStateClass, public _IWinable {
public:
    using Factory = FactoryOf<_StateGoToPoolToWashingCat>;

    void Inject(Container& container);
    void StartState() override;
    void DoWin() override;

private:
    _Cat* _cat = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
    _GameEvent* _gameEvent = nullptr;
};

/// Waits for the duck. As the win action it starts the game with it.
class _StateCatIdleAndDuck : public _MainCharacterStateClass, public _IWinable {
public:
    using Factory = FactoryOf<_StateCatIdleAndDuck>;

    void Inject(Container& container);
    void StartState() override;
    void DoWin() override;

private:
    _Cat* _cat = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
};

/// Has its duck.
class _StateCatPlayWithDuck : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_StateCatPlayWithDuck>;

    void Inject(Container& container);
    void StartState() override;

private:
    _Cat* _cat = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
};

/// Waits for the donut. As the win action it starts the meal.
class _StateCatIdleWaitDonut : public _MainCharacterStateClass, public _IWinable {
public:
    using Factory = FactoryOf<_StateCatIdleWaitDonut>;

    void Inject(Container& container);
    void StartState() override;
    void DoWin() override;

private:
    _Cat* _cat = nullptr;
    _GameController* _gameController = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
    _GameEvent* _gameEvent = nullptr;
};

/// Has its donut.
class _StateCatEatDonut : public _MainCharacterStateClass {
public:
    using Factory = FactoryOf<_StateCatEatDonut>;

    void Inject(Container& container);
    void StartState() override;

private:
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
};

}  // namespace inkpaw
