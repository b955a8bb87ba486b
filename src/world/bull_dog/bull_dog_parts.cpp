/*
 * Implements the bull dog's placing and animation. The transform part remembers where he was put
 * so that a push can be measured, and the animation part turns states into animation names.
 */
#include "world/bull_dog/bull_dog_parts.hpp"

#include <stdexcept>

#include "core/attempt.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/transform.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/placement.hpp"

namespace inkpaw {
namespace {

// How long the blow shows before the daze.
constexpr float kHitSeconds = 1.0f;

}  // namespace

void _BullDogTransform::SetinfoBullDog(const _InfoAGameobjectOnMap& info) {
    Place(myTrf().gameObject(), info);
    // Every setup renews the starting point, so pushes are measured from the current level's
    // place.
    _posStartBullDog = info.pos;
}

float _BullDogTransform::GetDistanceBullDogFromStartPosToCurrentPos() const {
    // A shift of 3 across and 4 up gives 25, not 5; limits compared with it must be squared too.
    return SquaredDistance(myTrf().position(), _posStartBullDog);
}

void _BullDogAnim::Inject(Container& container) {
    container.Fill(_attempt, _scheduler);
}

void _BullDogAnim::PlayAnimBullDog(_StateBullDog state, bool isLoop) {
    _skeletonAnimation.loop = isLoop;
    _skeletonAnimation.SetAnimation(GetNameAnimBullDog(state));
}

std::string_view _BullDogAnim::GetNameAnimBullDog(_StateBullDog state) const {
    switch (state) {
        case _StateBullDog::Idle: return _names.idle;
        case _StateBullDog::Hit: return _names.hit;
        case _StateBullDog::Stun: return _names.stun;
    }
    throw std::runtime_error("state bull dog doesn't define");
}

void _BullDogAnim::PlayAnimStun() {
    // Bound to the attempt, so the daze does not start after the attempt has ended.
    _scheduler->Run(WaitPlayAnimStun(), _attempt->scope());
}

Routine _BullDogAnim::WaitPlayAnimStun() {
    PlayAnimBullDog(_StateBullDog::Hit, false);
    co_await Seconds{kHitSeconds};
    PlayAnimBullDog(_StateBullDog::Stun, true);
}

}  // namespace inkpaw
