/*
 * Fits the camera once in `OnCreate` and keeps the fitted sizes, which the zoom of `ChangeSizeCam`
 * later starts from and returns to.
 */
#include "core/camera_controller.hpp"

#include "core/resize_cam.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/scheduler.hpp"
#include "ui/scaler_canvas.hpp"

namespace inkpaw {
namespace {

constexpr float kZoomOut = 4.0f;

}  // namespace

void _CameraController::Inject(Container& container) {
    container.Fill(_scalerCanvas, _input, _scheduler, _tweens);
}

void _CameraController::OnCreate() {
    _cam = &gameObject().Get<Camera>();
    // Read before the fit changes it. If the fit takes the size from 5 to 6, `_sizeCamDevice` is
    // the canvas's measure times 1.2.
    const float sceneSize = _cam->orthographicSize();
    const Vector2 sizeScreen = _scalerCanvas->GetSizeScreenDevice();
    _ResizeCam{*_cam, _ScreenHelper{sizeScreen}}.ResizeCam(kReferenceAspect, sizeScreen);
    _orthographicSizeFixedCam = _cam->orthographicSize();
    _valueSizeCamChange = kZoomOut * _orthographicSizeFixedCam;
    _sizeCamDevice = _scalerCanvas->GetSizeCamDevice() * (_orthographicSizeFixedCam / sceneSize);
}

Vector2 _CameraController::posMouse() const {
    return _cam->ScreenToWorldPoint(_input->pointerPosition());
}

void _CameraController::ChangeSizeCam() {
    _scheduler->Run(WaitChangeSizeCam());
}

Routine _CameraController::WaitChangeSizeCam() {
    _cam->TweenSize(*_tweens, _valueSizeCamChange, _duration);
    // The wait counts from the start of the first zoom: 0.68 seconds of zooming out, then 0.34
    // seconds at rest before the way back.
    co_await Seconds{_duration2};
    _cam->TweenSize(*_tweens, _orthographicSizeFixedCam, _duration);
}

}  // namespace inkpaw
