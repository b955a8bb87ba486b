/*
 * Pulses a transform up to a peak scale and back with a looping tween, which the caller keeps and
 * hands in again to pause or end it.
 */
#include "core/scaler_game_object.hpp"

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {
namespace {

constexpr Vector3 kRestScale{1.0f, 1.0f, 0.0f};
constexpr Vector3 kPeakScale{1.2f, 1.2f, 0.0f};
constexpr float kBeatSeconds = 0.86f;

}  // namespace

void _ScalerGameObject::Inject(Container& container) {
    container.Fill(_tweens);
}

Tween _ScalerGameObject::ScaleGameObject(Transform& go) {
    return _tweens->Scale(go, kPeakScale, kBeatSeconds).SetEase(Ease::InOutSine).Yoyo();
}

void _ScalerGameObject::PauseScaleGameObject(Tween sequence, Transform& go) {
    sequence.Pause();
    // A pause can catch the pulse at any size, so the scale is put back to rest.
    go.SetLocalScale(kRestScale);
}

void _ScalerGameObject::KillScaleGameObject(Tween sequence, Transform& go) {
    sequence.Kill();
    go.gameObject().SetActive(false);
}

}  // namespace inkpaw
