#pragma once

#include <span>

#include "core/tags.hpp"
#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class FrameStreams;
class Scheduler;

/// Says what a level object is, and remembers where it stood so that a refused line can put it back.
class _MyTagGameObject : public Component, public _IMainTagable, public _ISetInfoable {
public:
    _MyTagGameObject(_TagInGame mainTag, _TypeCanFill tagCanFill)
        : _mainTagGameObject(mainTag), _tagCanFillGameObject(tagCanFill) {}

    std::span<const TagChoice<_TagInGame>> _mainTag = MainTagGameObject::mainTag;
    std::span<const TagChoice<_TypeCanFill>> _tagCanFill = TagCanFill::tagCanFill;

    _TagInGame mainTagGameObject() const override { return _mainTagGameObject; }
    _TypeCanFill tagCanFillGameObject() const override { return _tagCanFillGameObject; }
    void SetInfoGameObjectWhenDisableLine() override;

    /// Whoever places an object calls this: it records where the object and the tagged objects below it stand now.
    static void RecordPlace(GameObject& object);

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    Routine WaitRecord();
    void Record();

    _TagInGame _mainTagGameObject;
    _TypeCanFill _tagCanFillGameObject;
    Transform* _myTrf = nullptr;
    Vector2 _pos{};
    /// Degrees.
    float _rotationZ = 0.0f;
    /// The part of the rotation that is out of the plane, such as the half turn of a character that faces left.
    Quaternion _facing = kNoRotation;

    Scheduler* _scheduler = nullptr;
    FrameStreams* _streams = nullptr;
};

}  // namespace inkpaw
