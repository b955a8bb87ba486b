#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

class Camera;
class Container;
struct Screen;

/// Knows the shape of the screen, and the camera's extents from before it was fitted.
class _ScalerCanvas {
public:
    void Inject(Container& container);

    /// How canvases should match the screen: 0 by width, 1 by height, 0.5 on exactly 9:16.
    float GetRatioWidthPerHeight() const;
    /// The safe area, in pixels.
    Vector2 GetSizeScreenDevice() const;
    /// Half the width and half the height of the view, in world units.
    Vector2 GetSizeCamDevice() const { return {_widthCam, _heightCam}; }
    void GetInfoCameraDevice();

private:
    Camera* _camera = nullptr;
    Screen* _screen = nullptr;
    float _ratioDefaultScaleCanvas = 0.5625f;
    float _heightCam = 0.0f;
    float _widthCam = 0.0f;
};

}  // namespace inkpaw
