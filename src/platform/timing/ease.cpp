/*
 * Maps a time to the progress of the chosen curve. From 1 on the answer is exactly 1, so an
 * animation that runs past its end lands on its target without rounding error.
 */
#include "platform/timing/ease.hpp"

#include <cmath>
#include <numbers>

namespace inkpaw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kOvershoot = 2.5949f;  // The whole curve then swings 10% past each end.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::InOutSine: return (1.0f - std::cos(t * kPi)) / 2.0f;
        // The second half is the first turned about the middle, and they meet at 0.5. At 0.25 the
        // progress is about -0.1, at 0.75 about 1.1.
        case Ease::InOutBack: return t < 0.5f ? InBack(2.0f * t) / 2.0f : 1.0f - InBack(2.0f - 2.0f * t) / 2.0f;
    }
    return t;
}

}  // namespace inkpaw
