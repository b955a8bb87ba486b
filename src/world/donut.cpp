/*
 * Takes the donut through an attempt: static while it hangs, dynamic once the first line is
 * finished, then moved by tweens to the cat and on to its mouth. The win is reported between the
 * two moves. Both moves and the routine that links them are tied to the attempt's scope, so they
 * do not run on into the next one.
 */
#include "world/donut.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/my_tag_game_object.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "world/cat/cat.hpp"
#include "world/cat/cat_bone_follower.hpp"
#include "world/level_objects.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {

_Donut& _Donut::Build(GameObject& object) {
    // Before the tag, so that it answers a refused line first.
    auto& donut = object.Add<_Donut>();
    BuildDonut(object);
    return donut;
}

void _Donut::Inject(Container& container) {
    container.Fill(_catBoneFollower, _cat, _gameController, _mainCharacterController, _attempt, _scheduler, _tweens);
}

void _Donut::OnCreate() {
    _myTrf = &transform();
    _rigidbody2D = &gameObject().Get<Rigidbody>();
}

// Switching on doubles as the reset, since a reused donut may come back caught and dynamic.
void _Donut::OnEnable() {
    _isCaught = false;
    SetTypeBodyStaticDonut();
}

void _Donut::SetInfoGameObjectWhenDisableLine() {
    SetTypeBodyStaticDonut();
    // It hangs where it now is, rather than being put back by its tag.
    _MyTagGameObject::RecordPlace(gameObject());
}

void _Donut::SetTypeBodyStaticDonut() {
    _rigidbody2D->SetType(BodyType::Static);
    _rigidbody2D->SetFreezeRotation(true);
}

void _Donut::SetTypeBodyDynamicDonut() {
    _rigidbody2D->SetType(BodyType::Dynamic);
    _rigidbody2D->SetFreezeRotation(false);
}

void _Donut::FixPositionDonutFollowCat() {
    // Tests and marks in one step, so repeated calls start no second move and report no second win
    // until the donut is switched on again.
    if (std::exchange(_isCaught, true)) return;
    _tweens->Move(*_myTrf, _cat->posObjectWithCat(), _durationMoveDonutToCat)
        .During(_attempt->scope())
        .OnComplete([this] {
            _rigidbody2D->SetVelocity({});
            _mainCharacterController->DoActionWinGame();
            _scheduler->Run(WaitInactiveDonut(), _attempt->scope());
        });
}

Routine _Donut::WaitInactiveDonut() {
    co_await NextFrame{};
    _tweens->Move(*_myTrf, _catBoneFollower->GetPosBone(_TypeBoneFollower::PosMouth), _durationMoveDonutToCat)
        .During(_attempt->scope())
        .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace inkpaw
