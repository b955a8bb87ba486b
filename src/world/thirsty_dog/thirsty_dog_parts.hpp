/*
 * Declares how the dog is placed and animated. The animation player keeps references to the
 * skeleton and the dog, and needs Inject before its timed sequences, which use the scheduler and
 * the attempt.
 */
#pragma once

#include <string_view>

#include "platform/timing/routine.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class Container;
class Scheduler;
class SkeletonAnimation;
class _Attempt;
class _ThirstyDog;

/// Places the thirsty dog.
class _ThirstyTransform : public _CharacterTransform {
public:
    using _CharacterTransform::_CharacterTransform;

    void SetinfoBullDog(const _InfoAGameobjectOnMap& info);
};

// The views own no text, so the strings behind them must outlive every copy of the table, as
// string literals do.
struct _DataNameAnimThirstyDog {
    std::string_view drinkMilk;
    std::string_view happy;
    std::string_view idle;
    std::string_view sleep;
    std::string_view sleepToDrink;
};

/// Plays the thirsty dog's animations.
class _ThirstyDogAnim {
public:
    _ThirstyDogAnim(SkeletonAnimation& skeletonAnimation, const _ThirstyDog& thirstyDog,
                    const _DataNameAnimThirstyDog& names)
        : _skeletonAnimation(skeletonAnimation), _thirstyDog(thirstyDog), _names(names) {}

    void Inject(Container& container);

    void PlayAnim(std::string_view nameAnim, bool isLoop);
    /// Sleeps, and wakes briefly now and then, for as long as the dog is idle.
    void PlayAnimIdle();
    void PlayAnimDrinkSomeMilk();
    void PlayAnimHappy() { PlayAnim(_names.happy, true); }

private:
    bool IsIdle() const;
    Routine WaitPlayAnimIdle();
    Routine WaitPlayAnimDrinkSomeMilk();

    SkeletonAnimation& _skeletonAnimation;
    const _ThirstyDog& _thirstyDog;
    _DataNameAnimThirstyDog _names;

    // Null until Inject runs. PlayAnim and PlayAnimHappy do without both pointers, while the idle
    // and drinking sequences dereference them.
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
