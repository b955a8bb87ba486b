#pragma once

#include "core/tags.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class Rigidbody;
class Scheduler;
class Tweens;
class _Attempt;
class _Cat;
class _CatBoneFollower;
class _GameController;
class _MainCharacterController;

/// Hangs until a line settles, then falls and rolls. Once it is in the zone the cat eats it, which wins the level.
class _Donut : public Component, public _ISetInfoable, public _IActionEndDrawLineFirstTimeable {
public:
    static _Donut& Build(GameObject& object);

    Rigidbody& rigidbody2D() const { return *_rigidbody2D; }

    void SetInfoGameObjectWhenDisableLine() override;
    _TypeCanFill tagCanFillGameObject() const override { return _TypeCanFill::CantFill; }
    void DoActionWhenEndDrawLineFirstTime() override { SetTypeBodyDynamicDonut(); }

    void SetTypeBodyStaticDonut();
    void SetTypeBodyDynamicDonut();
    void FixPositionDonutFollowCat();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    Routine WaitInactiveDonut();

    Transform* _myTrf = nullptr;
    Rigidbody* _rigidbody2D = nullptr;
    /// Seconds, for each of its two moves.
    float _durationMoveDonutToCat = 0.3f;
    bool _isCaught = false;

    _CatBoneFollower* _catBoneFollower = nullptr;
    _Cat* _cat = nullptr;
    _GameController* _gameController = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
