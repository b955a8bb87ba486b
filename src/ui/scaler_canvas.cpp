/*
 * Picks how canvases match the screen by comparing its aspect with 9:16, and keeps the camera's
 * half extents as read in Inject or on a later GetInfoCameraDevice call.
 */
#include "ui/scaler_canvas.hpp"

#include "platform/inject/container.hpp"
#include "platform/render/camera.hpp"
#include "platform/screen.hpp"

namespace inkpaw {
namespace {

constexpr float kMatchWidth = 0.0f;
constexpr float kMatchBoth = 0.5f;
constexpr float kMatchHeight = 1.0f;

}  // namespace

void _ScalerCanvas::Inject(Container& container) {
    container.Fill(_camera, _screen);
    GetInfoCameraDevice();
}

float _ScalerCanvas::GetRatioWidthPerHeight() const {
    const float ratio = _screen->aspect();
    // 0.5625 is exact in binary, so 1080 by 1920 compares equal. On a 3:4 screen 0.75 is above it
    // and height decides; on 9:20, 0.45 is below and width does.
    if (ratio == _ratioDefaultScaleCanvas) return kMatchBoth;
    return ratio > _ratioDefaultScaleCanvas ? kMatchHeight : kMatchWidth;
}

Vector2 _ScalerCanvas::GetSizeScreenDevice() const {
    return _screen->safeArea().size();
}

// The aspect is the screen's, since the camera may not have been injected yet.
void _ScalerCanvas::GetInfoCameraDevice() {
    _heightCam = _camera->orthographicSize();
    _widthCam = _heightCam * _screen->aspect();
}

}  // namespace inkpaw
