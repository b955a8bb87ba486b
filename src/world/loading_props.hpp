#pragma once

#include "platform/base/math.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class GameObject;
class RectTransform;

/// A strip of water with a duck on it, for a loading screen. Lengths are canvas units.
class _WaterInLoading {
public:
    _WaterInLoading(RectTransform& water, GameObject& duck);

    /// Fits both to a screen of this size.
    void SetWidthWater(float w, float h);

private:
    RectTransform& _water;
    RectTransform& _duck;
    /// The share of the screen's height that is under water.
    float _deltaY = 0.4875f;
    float _posYWater = 468.0f;
};

/// A duck that rocks on a loading screen.
class _DuckInLoading {
public:
    _DuckInLoading(Transform& transform, Tweens& tweens);

    void SetPosStartDuck();
    void Play();
    void Pause();
    void DoMoveDuck() {}

private:
    RectTransform& _rect;
    Tweens& _tweens;
    Tween _shake;
    Tween _move;
    Vector2 _posStart{};
    float _distance = 800.0f;
    float _duration = 0.68f;
    Lifetime _lifetime;
};

}  // namespace inkpaw
