/*
 * Picks the camera's orthographic size from the shape of the screen, with one base size for 3:4
 * tablets and another for the rest.
 */
#include "core/resize_cam.hpp"

#include <cmath>

#include "platform/render/camera.hpp"

namespace inkpaw {
namespace {

constexpr float kPadAspect = 0.75f;
constexpr float kPadTolerance = 0.01f;
constexpr float kPhoneSize = 5.0f;
constexpr float kPadSize = 20.0f / 3.0f;

}  // namespace

bool _ScreenHelper::IsPad() const {
    return std::abs(_sizeScreen.x / _sizeScreen.y - kPadAspect) < kPadTolerance;
}

void _ResizeCam::ResizeCam(float defaultSize, Vector2 sizeScreen) {
    const float aspect = sizeScreen.x / sizeScreen.y;
    if (aspect == defaultSize) return;
    // With a defaultSize of 0.5625, a 1080 by 2160 screen gives 0.5625 / 0.5 * 5 = 5.625, and a
    // 3:4 tablet gives 0.75 * 20 / 3 = 5.
    _cam.SetOrthographicSize(defaultSize / aspect * (_screenHelper.IsPad() ? kPadSize : kPhoneSize));
}

}  // namespace inkpaw
