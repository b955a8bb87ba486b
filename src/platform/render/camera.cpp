/*
 * Converts between pixels and world units around the camera's position, and registers the camera
 * with the stage. The current size drives every conversion, while the resting size changes only
 * when a size is set outright, not during a tween.
 */
#include "platform/render/camera.hpp"

#include <cmath>

#include "platform/inject/container.hpp"
#include "platform/render/stage.hpp"
#include "platform/scene/transform.hpp"
#include "platform/screen.hpp"

namespace inkpaw {

Camera::Camera(float orthographicSize) : _size(orthographicSize), _restingSize(orthographicSize) {}

Camera::~Camera() {
    // The stage may hold another camera by now, and that entry has to stay.
    if (_stage && _stage->_camera == this) _stage->_camera = nullptr;
}

void Camera::Inject(Container& container) {
    container.Fill(_screen, _stage);
    _stage->_camera = this;
}

void Camera::SetOrthographicSize(float size) {
    _size = size;
    _restingSize = size;
}

Tween Camera::TweenSize(Tweens& tweens, float to, float duration) {
    // The starting size is fixed here, when the tween is made. The callback holds `this`, so the
    // tween is bound to the camera's lifetime.
    const auto apply = [this, from = _size, to](float progress) { _size = std::lerp(from, to, progress); };
    return tweens.Start(this, TweenProperty::Size, duration, apply).During(lifetime());
}

float Camera::aspect() const {
    return _screen->aspect();
}

Rect Camera::visibleArea() const {
    return Rect::Around(transform().position(), Vector2{aspect(), 1.0f} * (2.0f * _size));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel) const {
    // With size 5 on a screen 1000 pixels high, 100 pixels from the middle are 1 unit.
    return transform().position() + (pixel - _screen->size / 2.0f) * (2.0f * _size) / _screen->size.y;
}

Vector2 Camera::WorldToScreenPoint(Vector2 point) const {
    return _screen->size / 2.0f + (point - transform().position()) * _screen->size.y / (2.0f * _size);
}

}  // namespace inkpaw
