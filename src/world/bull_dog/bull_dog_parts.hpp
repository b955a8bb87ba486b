#pragma once

#include <string_view>

#include "platform/timing/routine.hpp"
#include "world/bull_dog/bull_dog.hpp"

namespace inkpaw {

class Scheduler;
class SkeletonAnimation;
class _Attempt;

/// Places the bull dog and measures how far he has been pushed.
class _BullDogTransform : public _CharacterTransform {
public:
    using _CharacterTransform::_CharacterTransform;

    void SetinfoBullDog(const _InfoAGameobjectOnMap& info);
    /// The square of the distance.
    float GetDistanceBullDogFromStartPosToCurrentPos() const;

private:
    Vector2 _posStartBullDog{};
};

struct _DataNameAnimBullDog {
    std::string_view hit;
    std::string_view idle;
    std::string_view stun;
};

/// Plays the bull dog's animations.
class _BullDogAnim {
public:
    _BullDogAnim(SkeletonAnimation& skeletonAnimation, const _DataNameAnimBullDog& names)
        : _skeletonAnimation(skeletonAnimation), _names(names) {}

    void Inject(Container& container);

    void PlayAnimBullDog(_StateBullDog state, bool isLoop);
    std::string_view GetNameAnimBullDog(_StateBullDog state) const;
    void PlayAnimIdle() { PlayAnimBullDog(_StateBullDog::Idle, true); }
    /// The blow, then the daze.
    void PlayAnimStun();

private:
    Routine WaitPlayAnimStun();

    SkeletonAnimation& _skeletonAnimation;
    _DataNameAnimBullDog _names;

    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

/// Hands the bull dog's body to his states.
class _BullDogRigidbody {
public:
    explicit _BullDogRigidbody(Rigidbody& body) : _rigidbody2D(body) {}

    float _duration = 0.3f;

    Rigidbody& rigidbody2D() const { return _rigidbody2D; }

private:
    Rigidbody& _rigidbody2D;
};

/// Holds the bull dog's collider.
class _BullDogCollider {
public:
    explicit _BullDogCollider(BoxCollider& box) : _collider(box) {}

    BoxCollider& collider() const { return _collider; }

private:
    BoxCollider& _collider;
};

}  // namespace inkpaw
