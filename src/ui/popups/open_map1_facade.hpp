#pragma once

#include <optional>

#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class Label;
class _IScaleable;

/// The knock-knock scene at a front door: its pictures, and each step of the knocking.
class _OpenMap1Facade : public Component {
public:
    /// Adds the facade to `object` and its pictures to `content`.
    static _OpenMap1Facade& Build(GameObject& object, GameObject& content);

    /// Shuts the door, hides the knocking and lets the tap text pulse.
    void InitGameobject();
    void InActiveAllGameobject();
    /// Also hides the text.
    void KillTweenTextOpenDoor();

    /// Knock, lift, knock, call.
    void Step_1();
    void Step_2();
    void Step_3();
    void Step_4();
    void RotateDoor(Action doSomething);

private:
    void Inject(Container& container) override;
    void BuildDoor(GameObject& content);
    void Knock(GameObject& effect);

    std::optional<Tween> _sequence;
    GameObject* _door = nullptr;
    GameObject* _effect1 = nullptr;
    GameObject* _effect2 = nullptr;
    GameObject* _knock = nullptr;
    GameObject* _dialog = nullptr;
    GameObject* _board = nullptr;
    /// Euler degrees.
    Vector3 _valueRotationDoorOpen{0.0f, 82.0f, 0.0f};
    /// Seconds.
    float _durationOpenDoor = 1.0f;
    Label* _textTapOpenDoor = nullptr;

    _IScaleable* _scale = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
