#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

class Camera;

/// Width over height of the screen that the game is designed for.
inline constexpr float kReferenceAspect = 0.5625f;

/// Classifies a screen by its size in pixels.
class _ScreenHelper {
public:
    explicit _ScreenHelper(Vector2 sizeScreen) : _sizeScreen(sizeScreen) {}

    /// A 3:4 tablet.
    bool IsPad() const;

private:
    Vector2 _sizeScreen;
};

/// Sizes a camera so that every screen shows the reference width, except a tablet, which shows the reference height.
class _ResizeCam {
public:
    _ResizeCam(Camera& cam, _ScreenHelper screenHelper) : _cam(cam), _screenHelper(screenHelper) {}

    /// `defaultSize` is the reference aspect.
    void ResizeCam(float defaultSize, Vector2 sizeScreen);

private:
    Camera& _cam;
    _ScreenHelper _screenHelper;
};

}  // namespace inkpaw
