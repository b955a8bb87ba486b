#pragma once

#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class Stage;
struct Screen;

/// The orthographic camera through which the world is drawn; there is one in a scene. It can be bound and injected.
class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 5.0f);
    ~Camera() override;

    /// Half the visible height, in world units.
    float orthographicSize() const { return _size; }
    float restingSize() const { return _restingSize; }
    /// Sets the size at which the camera rests.
    void SetOrthographicSize(float size);
    /// A passing zoom; pictures stay rasterised for the resting size.
    Tween TweenSize(Tweens& tweens, float to, float duration);

    /// Width over height. Like the conversions, it needs the camera to have been injected.
    float aspect() const;
    Vector2 ScreenToWorldPoint(Vector2 pixel) const;
    Vector2 WorldToScreenPoint(Vector2 point) const;
    /// The part of the world that fills the screen.
    Rect visibleArea() const;

private:
    void Inject(Container& container) override;

    const Screen* _screen = nullptr;
    Stage* _stage = nullptr;
    float _size;
    float _restingSize;
};

}  // namespace inkpaw
