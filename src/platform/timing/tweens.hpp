#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/event.hpp"
#include "platform/base/lifetime.hpp"
#include "platform/base/math.hpp"
#include "platform/timing/ease.hpp"

namespace inkpaw {

class Faults;
class Random;
class Time;
class Transform;

enum class TweenProperty { Position, Rotation, Scale, Color, Size, Scroll };

/// A handle to a running tween. Once the tween is over, or in an empty handle, every call does nothing.
class Tween {
public:
    Tween() = default;

    /// The default is `Ease::OutQuad`.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Runs on real time, so also while the game is paused.
    Tween& Unscaled();
    /// Goes out and back without end.
    Tween& Yoyo();
    /// Is killed when `scope` ends.
    Tween& During(const Scope& scope);
    Tween& OnComplete(Action action);

    Tween& Pause();
    Tween& Play();
    /// Stops where it is, without completing.
    void Kill();
    bool active() const;

private:
    friend class Tweens;
    struct State;
    explicit Tween(const std::shared_ptr<State>& state) : _state(state) {}

    template <class Change>
    Tween& Modify(Change change);

    std::weak_ptr<State> _state;
};

/// Animates values, from the frame after a tween is made. Each starts from the value at the moment it is made.
/// Of two tweens on one property the later takes over; the earlier still completes on time. Durations are seconds.
class Tweens {
public:
    Tweens(const Time& time, Faults& faults, Random& cosmetic) : _time(time), _faults(faults), _cosmetic(cosmetic) {}

    /// The general form: `apply` receives the eased progress, 0 to 1. `target` only identifies what is animated.
    Tween Start(const void* target, TweenProperty property, float duration, std::function<void(float)> apply);

    Tween Move(Transform& transform, Vector2 to, float duration);
    /// World x; with `snap`, in whole units.
    Tween MoveX(Transform& transform, float to, float duration, bool snap = false);
    Tween MoveY(Transform& transform, float to, float duration);
    Tween LocalMoveY(Transform& transform, float to, float duration);
    Tween Scale(Transform& transform, Vector3 to, float duration);
    /// To world Euler angles in degrees, the short way.
    Tween Rotate(Transform& transform, Vector3 to, float duration);
    /// Rocks about z, `vibrato` swings a second of at most `strength` degrees, and fades out. `randomness` is in
    /// degrees, from 0 (every swing is full) to 180.
    Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness);

    /// Ends every tween on `target`; with `complete`, each jumps to its end and fires its completion.
    void Kill(const void* target, bool complete = false);

    std::size_t count() const { return _tweens.size(); }
    void Step();

private:
    Tween StartOn(Transform& transform, TweenProperty property, float duration, std::function<void(float)> apply);
    void Advance(Tween::State& tween);
    void Complete(Tween::State& tween);

    const Time& _time;
    Faults& _faults;
    Random& _cosmetic;
    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

}  // namespace inkpaw
