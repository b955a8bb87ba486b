/*
 * Gives each cat state its behaviour: most start one animation, while the gift-box states hide and
 * show the cat and the pool state sends it walking. States change through _Cat::ChangeStateCat,
 * called from the plank test or from a win action. Since the object bound as an action is not the
 * one entered as a state, both reach the cat through injected services and share no fields.
 */
#include "world/cat/cat_states.hpp"

#include "core/attempt.hpp"
#include "core/tags.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/frame_streams.hpp"
#include "world/cat/cat.hpp"
#include "world/cat/cat_skeleton_anim.hpp"
#include "world/cat/cat_transform.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {
namespace {

// Frames between two looks for the plank, which is two seconds at 60 frames a second.
constexpr int kWoodTestFrames = 120;
constexpr float kWoodRayLength = 5.0f;
constexpr Vector2 kUp{0.0f, 1.0f};

}  // namespace

void _StateIdleCatMap_1::Inject(Container& container) {
    container.Fill(_cat, _catTransform, _attempt, _streams, _physics);
}

void _StateIdleCatMap_1::StartState() {
    // The object stays inactive until it is activated again, as _StateAppearCat does on entry.
    _cat->gameObject().SetActive(false);
}

void _StateIdleCatMap_1::DoActionWhenEndDrawLineFirstTime() {
    // A line may settle after the cat has come out.
    if (_cat->stateCat() != _StateCat::Idle) return;
    // The tests stop when the attempt ends or when _woodTests does, whichever comes first.
    _streams->EveryFrames(kWoodTestFrames, _attempt->scope() & _woodTests, [this] {
        if (IsCollisionWood()) return;
        // Ended before the change of state, so that no later test sends the cat into Appear again.
        _woodTests.End();
        _cat->ChangeStateCat(_StateCat::Appear);
    });
}

// The nearest hit is the box that the cat sits in.
bool _StateIdleCatMap_1::IsCollisionWood() const {
    const std::vector<RaycastHit> hits = _physics->RaycastAll(_catTransform->GetPosition(), kUp, kWoodRayLength);
    // Box then plank gives true. The box alone gives false, and so does box, other object, plank,
    // because only the second hit is looked at.
    return hits.size() >= 2 && HasTag(hits[1].collider->gameObject(), _TagInGame::WoodMap1);
}

_StateAppearCat::Settings _StateAppearCat::Settings::Read(const Config& config) {
    return {config["scaleCat"].AsVector3()};
}

void _StateAppearCat::Inject(Container& container) {
    container.Fill(_settings, _gameController, _catSkeletonAnim, _catTransform, _mainCharacterController);
}

void _StateAppearCat::StartState() {
    _catTransform->myTrf().gameObject().SetActive(true);
    _catTransform->SetLocalScale(_settings->scaleCat);
    // The win is reported at once and does not wait for the box to finish opening.
    _mainCharacterController->DoActionWinGame();
    _catSkeletonAnim->PlayAnimCatMap1();
}

void _StateIdleCatWashing::Inject(Container& container) {
    container.Fill(_catSkeletonAnim);
}

void _StateIdleCatWashing::StartState() {
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::IdleBoring);
}

void _StateGoToPoolToWashingCat::Inject(Container& container) {
    container.Fill(_cat, _catSkeletonAnim, _gameEvent);
}

void _StateGoToPoolToWashingCat::StartState() {
    // The walk plays the movement animation and reports the win on arrival.
    _cat->CatGoToPosFinishCat();
}

void _StateGoToPoolToWashingCat::DoWin() {
    // Replaces the walking animation.
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::WashBall);
}

void _StateCatIdleAndDuck::Inject(Container& container) {
    container.Fill(_cat, _gameEvent, _catSkeletonAnim);
}

void _StateCatIdleAndDuck::StartState() {
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::IdleBoring);
}

void _StateCatIdleAndDuck::DoWin() {
    // For the duck's cat the factory answers GoToPool with _StateCatPlayWithDuck, so this starts
    // the play and no walk.
    _cat->ChangeStateCat(_StateCat::GoToPool);
}

void _StateCatPlayWithDuck::Inject(Container& container) {
    container.Fill(_cat, _catSkeletonAnim);
}

void _StateCatPlayWithDuck::StartState() {
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::DuckPlay);
}

void _StateCatIdleWaitDonut::Inject(Container& container) {
    container.Fill(_cat, _gameController, _catSkeletonAnim, _gameEvent);
}

void _StateCatIdleWaitDonut::StartState() {
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::IdleBoring);
}

void _StateCatIdleWaitDonut::DoWin() {
    // EatSomething gives _StateCatEatDonut, whatever the kind of cat.
    _cat->ChangeStateCat(_StateCat::EatSomething);
}

void _StateCatEatDonut::Inject(Container& container) {
    container.Fill(_catSkeletonAnim);
}

void _StateCatEatDonut::StartState() {
    _catSkeletonAnim->PlayAnimCat(_StateAnimCat::Hamburger2);
}

}  // namespace inkpaw
