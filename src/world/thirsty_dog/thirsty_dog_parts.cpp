/*
 * Drives the dog's skeleton, either with a single animation or with routines that the scheduler
 * runs within the attempt's scope. Idle and drinking are timed sequences, and the idle one asks
 * the dog's state after each wait to learn whether to go on.
 */
#include "world/thirsty_dog/thirsty_dog_parts.hpp"

#include "core/attempt.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/transform.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/placement.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {
namespace {

constexpr float kAsleepSeconds = 3.0f;
constexpr float kAwakeSeconds = 1.0f;
constexpr float kGettingUpSeconds = 2.4f;

}  // namespace

void _ThirstyTransform::SetinfoBullDog(const _InfoAGameobjectOnMap& info) {
    Place(myTrf().gameObject(), info);
}

void _ThirstyDogAnim::Inject(Container& container) {
    container.Fill(_attempt, _scheduler);
}

void _ThirstyDogAnim::PlayAnim(std::string_view nameAnim, bool isLoop) {
    _skeletonAnimation.loop = isLoop;
    _skeletonAnimation.SetAnimation(nameAnim);
}

void _ThirstyDogAnim::PlayAnimIdle() {
    _scheduler->Run(WaitPlayAnimIdle(), _attempt->scope());
}

Routine _ThirstyDogAnim::WaitPlayAnimIdle() {
    // Sleep starts at 0 s, idle at 3 s and sleep again at 4 s; the state is first asked at 3 s.
    do {
        PlayAnim(_names.sleep, true);
        co_await Seconds{kAsleepSeconds};
        // The state may have changed during the wait, and playing idle now would replace the new
        // state's animation.
        if (!IsIdle()) co_return;
        PlayAnim(_names.idle, false);
        co_await Seconds{kAwakeSeconds};
    } while (IsIdle());
}

bool _ThirstyDogAnim::IsIdle() const {
    return _thirstyDog.stateThirstyDog() == _StateThirstyDog::Idle;
}

void _ThirstyDogAnim::PlayAnimDrinkSomeMilk() {
    _scheduler->Run(WaitPlayAnimDrinkSomeMilk(), _attempt->scope());
}

Routine _ThirstyDogAnim::WaitPlayAnimDrinkSomeMilk() {
    PlayAnim(_names.sleepToDrink, false);
    co_await Seconds{kGettingUpSeconds};
    PlayAnim(_names.drinkMilk, true);
}

}  // namespace inkpaw
