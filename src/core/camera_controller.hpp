#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Camera;
class Input;
class Scheduler;
class Tweens;
class _ScalerCanvas;

/// Fits the camera to the screen, zooms it when a level opens, and says where in the world the pointer is.
class _CameraController : public Component {
public:
    Vector2 posMouse() const;
    /// Half the visible width and height after the fit, in world units.
    Vector2 sizeCamDevice() const { return _sizeCamDevice; }

    /// Zooms out and back.
    void ChangeSizeCam();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    Routine WaitChangeSizeCam();

    Camera* _cam = nullptr;
    Vector2 _sizeCamDevice{};
    float _orthographicSizeFixedCam = 0.0f;
    float _valueSizeCamChange = 0.0f;
    /// Seconds: each zoom, and from the start of the first to the start of the second.
    float _duration = 0.68f;
    float _duration2 = 1.02f;

    _ScalerCanvas* _scalerCanvas = nullptr;
    Input* _input = nullptr;
    Scheduler* _scheduler = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
