#pragma once

#include "platform/base/math.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class EventSystem;
struct Screen;

/// The root of a screenful of widgets. Below it, world units are screen pixels from the bottom left corner.
/// Its object also needs a `CanvasScaler` and a `RectTransform`; `AddCanvas` adds all three.
class Canvas : public Component, public DrawsChildren {
public:
    ~Canvas() override;

    /// Higher is in front, for drawing and for touches. Below 0 the canvas lies behind the world.
    int sortingOrder = 0;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    EventSystem* _eventSystem = nullptr;
};

/// Scales its canvas from the 1080 by 1920 reference to the screen, and lays it out again at once.
class CanvasScaler : public Component {
public:
    /// 0 keeps the reference width, 1 the reference height. Until it is set, the whole reference screen is kept in
    /// view.
    void SetMatchWidthOrHeight(float match);

private:
    void Inject(Container& container) override;

    const Screen* _screen = nullptr;
};

/// Decides whether the widgets below it take touches or let them through.
class CanvasGroup : public Component {
public:
    bool blocksRaycasts = true;
};

/// For templates: makes `object` a canvas.
Canvas& AddCanvas(GameObject& object, int sortingOrder);

}  // namespace inkpaw
