/*
 * Moves each live tween forward once a frame and writes its eased progress through a stored
 * closure. `Start` appends a shared state and returns a weak handle; the handle's setters edit
 * that state through `Modify` and have no effect once `Step` has erased it. The typed makers such
 * as `Move` read the starting value, build the closure and go through `StartOn`, which binds the
 * tween to the object's lifetime. Ending a tween only sets a flag, and the state leaves the list
 * at the end of the next `Step`.
 */
#include "platform/timing/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/faults.hpp"
#include "platform/base/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {

// Lives on the heap, so `Kill` and `Step` can keep a reference to it while a callback grows the
// list. `Start` fills the first five fields by position, so their order matters.
struct Tween::State {
    const void* target = nullptr;
    TweenProperty property{};
    float duration = 0.0f;
    std::function<void(float)> apply;
    std::int64_t startFrame = 0;

    Action onComplete{};
    Scope scope{};
    Ease ease = Ease::OutQuad;
    double elapsed = 0.0;  ///< Negative during the delay.
    bool isUnscaled = false;
    bool isYoyo = false;
    bool isPaused = false;
    // Set when a later tween takes over the property: values are no longer applied, but time runs
    // on and `onComplete` still fires.
    bool isOverruled = false;
    bool isOver = false;

    // A tween whose scope has ended is erased without completing.
    bool active() const { return !isOver && scope.alive(); }
    void Show(double t) const {
        if (!isOverruled) apply(Eased(ease, static_cast<float>(t)));
    }
};

template <class Change>
Tween& Tween::Modify(Change change) {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Modify([&](State& state) { state.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    // Overwrites the elapsed time: 0.5 sets it to -0.5, about 30 frames of waiting at normal
    // speed. On a tween under way this also discards its progress.
    return Modify([&](State& state) { state.elapsed = -seconds; });
}

Tween& Tween::Unscaled() {
    return Modify([](State& state) { state.isUnscaled = true; });
}

Tween& Tween::Yoyo() {
    return Modify([](State& state) { state.isYoyo = true; });
}

Tween& Tween::During(const Scope& scope) {
    // Combines with the scope already held instead of replacing it, so a tween from `StartOn`
    // stays bound to its object.
    return Modify([&](State& state) { state.scope = state.scope & scope; });
}

Tween& Tween::OnComplete(Action action) {
    return Modify([&](State& state) { state.onComplete = std::move(action); });
}

Tween& Tween::Pause() {
    // `Step` passes over a paused tween, so its time stands still, but `Kill` still reaches it.
    return Modify([](State& state) { state.isPaused = true; });
}

Tween& Tween::Play() {
    return Modify([](State& state) { state.isPaused = false; });
}

void Tween::Kill() {
    Modify([](State& state) { state.isOver = true; });
}

bool Tween::active() const {
    const auto state = _state.lock();
    return state && state->active();
}

Tween Tweens::Start(const void* target, TweenProperty property, float duration, std::function<void(float)> apply) {
    // Runs before the new state is added, so that it does not overrule itself. `Move`, `MoveX`,
    // `MoveY` and `LocalMoveY` share `Position`: starting one silences the others on that
    // transform.
    for (const auto& earlier : _tweens) {
        if (earlier->target == target && earlier->property == property) earlier->isOverruled = true;
    }
    Tween::State state{target, property, duration, std::move(apply), _time.frame()};
    return Tween{_tweens.emplace_back(std::make_shared<Tween::State>(std::move(state)))};
}

Tween Tweens::StartOn(Transform& transform, TweenProperty property, float duration, std::function<void(float)> apply) {
    // The closures hold the transform by reference, so they must not run after its object is gone.
    return Start(&transform, property, duration, std::move(apply)).During(transform.gameObject().lifetime());
}

Tween Tweens::Move(Transform& transform, Vector2 to, float duration) {
    return StartOn(
        transform, TweenProperty::Position, duration,
        [&transform, to, from = transform.position()](float t) { transform.SetPosition(glm::mix(from, to, t)); });
}

Tween Tweens::MoveX(Transform& transform, float to, float duration, bool snap) {
    const float from = transform.position().x;
    return StartOn(transform, TweenProperty::Position, duration, [&transform, from, to, snap](float t) {
        const float x = std::lerp(from, to, t);
        // Reads y afresh on each call, so other code may move the object vertically meanwhile.
        transform.SetPosition({snap ? std::round(x) : x, transform.position().y});
    });
}

Tween Tweens::MoveY(Transform& transform, float to, float duration) {
    const float from = transform.position().y;
    return StartOn(transform, TweenProperty::Position, duration, [&transform, from, to](float t) {
        transform.SetPosition({transform.position().x, std::lerp(from, to, t)});
    });
}

Tween Tweens::LocalMoveY(Transform& transform, float to, float duration) {
    const float from = transform.localPosition().y;
    return StartOn(transform, TweenProperty::Position, duration, [&transform, from, to](float t) {
        transform.SetLocalPosition({transform.localPosition().x, std::lerp(from, to, t)});
    });
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return StartOn(transform, TweenProperty::Scale, duration, [&transform, to, from = transform.localScale()](float t) {
        transform.SetLocalScale(glm::mix(from, to, t));
    });
}

Tween Tweens::Rotate(Transform& transform, Vector3 to, float duration) {
    const Quaternion from = transform.rotation();
    return StartOn(transform, TweenProperty::Rotation, duration, [&transform, from, end = RotationEuler(to)](float t) {
        // Normalizing keeps rounding errors from leaving a rotation that is not of unit length.
        transform.SetRotation(glm::normalize(glm::slerp(from, end, t)));
    });
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness) {
    // 10 swings a second for 0.5 seconds make 5. The minimum of 2 leaves at least one inner angle
    // that can differ from zero.
    const auto swings = static_cast<std::size_t>(std::max(2.0f, static_cast<float>(vibrato) * duration));
    // A randomness of 90 gives 0.5, so a swing reaches between half and all of its faded strength.
    const float weakest = 1.0f - std::min(std::abs(randomness) / 180.0f, 1.0f);
    // Holds one angle more than there are swings. The first and last stay 0, so the shake starts
    // and ends at rest.
    std::vector<float> angles(swings + 1, 0.0f);
    for (std::size_t i = 1; i < swings; ++i) {
        // With 5 swings the inner angles fade by 1, 0.8, 0.6 and 0.4, with alternating signs.
        const float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(swings);
        angles[i] = (i % 2 == 0 ? -strength : strength) * fade * _cosmetic.Range(weakest, 1.0f);
    }
    const auto rock = [&transform, swings, angles, rest = transform.localRotation()](float t) {
        const float along = t * static_cast<float>(swings);
        // At t = 1 with 5 swings `along` is 5; the cap gives 4, so `angles[i + 1]` is still the
        // last entry.
        const std::size_t i = std::min(static_cast<std::size_t>(along), swings - 1);
        transform.SetLocalRotation(rest *
                                   RotationZ(std::lerp(angles[i], angles[i + 1], along - static_cast<float>(i))));
    };
    // Replaces the default ease, which would crowd the swings towards one end.
    return StartOn(transform, TweenProperty::Rotation, duration, rock).SetEase(Ease::Linear);
}

// Both loops go by index and stop at the old end, because a completion may start more tweens.

void Tweens::Kill(const void* target, bool complete) {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween::State& tween = *_tweens[i];
        if (tween.target != target || !tween.active()) continue;
        if (complete) Complete(tween);
        tween.isOver = true;
    }
}

void Tweens::Step() {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween::State& tween = *_tweens[i];
        // The frame check holds a new tween back until the frame after it was made, even if a
        // callback in this loop made it.
        if (!tween.active() || tween.isPaused || tween.startFrame == _time.frame()) continue;
        _faults.Guard([&] { Advance(tween); });
    }
    // Erasing waits until the loop is done, since it shifts the indices.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->active(); });
}

void Tweens::Advance(Tween::State& tween) {
    const float step = tween.isUnscaled ? _time.unscaledDeltaTime() : _time.deltaTime();
    tween.elapsed += step;
    // With game time paused the step is 0 and nothing is applied, so other code may set the value
    // meanwhile.
    if (step == 0.0f || tween.elapsed < 0.0) return;
    if (tween.isYoyo) {
        // Folds time into a triangle wave: with a duration of 2, an elapsed 3 gives 1.5 and shows
        // 0.5 on the way back. This branch never completes.
        tween.Show(1.0 - std::abs(1.0 - std::fmod(tween.elapsed / tween.duration, 2.0)));
    } else if (tween.elapsed + kTimeTolerance < tween.duration) {
        // A duration of 0 goes to `Complete` instead, so it never divides here.
        tween.Show(tween.elapsed / tween.duration);
    } else {
        Complete(tween);
    }
}

void Tweens::Complete(Tween::State& tween) {
    // Set before any callback, so a completion that kills the same target does not complete this
    // tween again.
    tween.isOver = true;
    _faults.Guard([&] { tween.Show(1.0); });
    if (tween.onComplete) _faults.Guard(tween.onComplete);
}

}  // namespace inkpaw
