/*
 * Fits a strip of water and its duck to the size of a loading screen, and rocks a duck with a
 * tween that waits for Play.
 */
#include "world/loading_props.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace inkpaw {
namespace {

/// The strip's height on the reference screen.
constexpr float kReferenceWaterHeight = 936.0f;

constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeDegrees = 90.0f;
constexpr int kShakeVibrato = 3;
constexpr float kShakeRandomness = -90.0f;

void SetAnchoredY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace

_WaterInLoading::_WaterInLoading(RectTransform& water, GameObject& duck)
    : _water(water), _duck(duck.Get<RectTransform>()) {}

void _WaterInLoading::SetWidthWater(float w, float h) {
    const float height = _deltaY * h;
    _water.SetSizeDelta({w, height});
    // Moves the strip up by half of what it gains in height, so its lower edge stays put. For h =
    // 2400 the height is 1170, and y is 468 + (1170 - 936) / 2 = 585.
    SetAnchoredY(_water, _posYWater + (height - kReferenceWaterHeight) / 2.0f);
    SetAnchoredY(_duck, height);
}

_DuckInLoading::_DuckInLoading(Transform& transform, Tweens& tweens)
    : _rect(transform.gameObject().Get<RectTransform>()), _tweens(tweens) {
    _shake = tweens.ShakeRotation(transform, kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness);
    _shake.Yoyo().During(_lifetime).Pause();
}

void _DuckInLoading::SetPosStartDuck() {
    _posStart = _rect.anchoredPosition();
    // Ends the move of an earlier call before its handle is overwritten.
    _move.Kill();
    _move = _tweens.MoveX(_rect.transform(), _distance, _duration);
    _move.During(_lifetime).Pause();
}

void _DuckInLoading::Play() {
    _shake.Play();
}

void _DuckInLoading::Pause() {
    _shake.Pause();
    // Needs an earlier SetPosStartDuck; until then the stored position is zero.
    _rect.SetAnchoredPosition(_posStart);
}

}  // namespace inkpaw
