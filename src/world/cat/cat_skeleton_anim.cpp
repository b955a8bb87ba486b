/*
 * Turns animation states into names for the main skeleton, swaps between that skeleton and the
 * gift-box one, and runs the timed opening of the box. The swap has to come before an animation is
 * asked for, because the two skeletons have separate sets of names.
 */
#include "world/cat/cat_skeleton_anim.hpp"

#include <stdexcept>

#include "core/attempt.hpp"
#include "platform/inject/container.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/main_character.hpp"

namespace inkpaw {
namespace {

// How long the opening animation plays before idle replaces it.
constexpr float kBoxOpeningSeconds = 1.1f;

}  // namespace

void _CatSkeletonAnim::Inject(Container& container) {
    container.Fill(_attempt, _scheduler);
}

void _CatSkeletonAnim::PlayAnimCat(_StateAnimCat state) {
    // Routines under the shared tag are stopped first, so that none of them acts on the cat after
    // the new animation is set.
    _scheduler->StopTag(kSharedRoutineTag);
    _skeletonAnimation.SetAnimation(GetNameAnimCatMain(state));
}

bool _CatSkeletonAnim::CheckStateAnimCat(_StateAnimCat state) const {
    // Compares names, so it answers false while a gift-box animation such as "box open cat" is
    // playing.
    return _skeletonAnimation.animationName() == GetNameAnimCatMain(state);
}

std::string_view _CatSkeletonAnim::GetNameAnimCatMain(_StateAnimCat state) const {
    switch (state) {
        case _StateAnimCat::BeingFlubyRain: return _nameAnimCatMain.beingRain;
        case _StateAnimCat::CrabAttack: return _nameAnimCatMain.crabAttack;
        case _StateAnimCat::DuckPlay: return _nameAnimCatMain.duckPlay;
        case _StateAnimCat::Hamburger: return _nameAnimCatMain.hamburger;
        case _StateAnimCat::IdleBoring: return _nameAnimCatMain.idleBoring;
        case _StateAnimCat::Movement: return _nameAnimCatMain.movement;
        case _StateAnimCat::WashBall: return _nameAnimCatMain.washBall;
        case _StateAnimCat::Win: return _nameAnimCatMain.win;
        case _StateAnimCat::Hamburger2: return _nameAnimCatMain.humburger2;
    }
    throw std::runtime_error("State anim cat doesn't suitable");
}

void _CatSkeletonAnim::ChangeSkeletonDataAssetCat(_TypeCat typeCat) {
    _skeletonAnimation.SetData(typeCat == _TypeCat::OpenGift ? *_dataAnimGame.catMap1 : *_dataAnimGame.catMain);
    // An attempt that ended while the box was opening has left looping off.
    _skeletonAnimation.loop = true;
}

void _CatSkeletonAnim::PlayAnimCatMap1() {
    // Bound to the attempt, so idle does not start in an attempt that has already ended.
    _scheduler->Run(WaitPlayAnimCatMap1(), _attempt->scope());
}

Routine _CatSkeletonAnim::WaitPlayAnimCatMap1() {
    // Looping goes off before the opening is set, so that it plays once, and comes back on for
    // idle after 1.1 seconds.
    _skeletonAnimation.loop = false;
    _skeletonAnimation.SetAnimation(_nameAnimCatMap1.box_open_cat);
    co_await Seconds{kBoxOpeningSeconds};
    _skeletonAnimation.loop = true;
    _skeletonAnimation.SetAnimation(_nameAnimCatMap1.idle);
}

}  // namespace inkpaw
