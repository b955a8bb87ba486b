/*
 * Remembers an object's position and rotation and puts them back on request. A record is taken
 * half a second after creation, 200 frames after each enabling and whenever RecordPlace is called,
 * and the latest one replaces those before it.
 */
#include "core/my_tag_game_object.hpp"

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/scheduler.hpp"

namespace inkpaw {
namespace {

constexpr float kFirstRecordSeconds = 0.5f;
/// Long enough for an object to have settled in its level.
constexpr int kSettleFrames = 200;

}  // namespace

void _MyTagGameObject::Inject(Container& container) {
    container.Fill(_scheduler, _streams);
}

void _MyTagGameObject::OnCreate() {
    _myTrf = &transform();
    _scheduler->Run(WaitRecord(), lifetime());
}

void _MyTagGameObject::OnEnable() {
    _streams->AfterFrames(kSettleFrames, lifetime(), [this] { Record(); });
}

Routine _MyTagGameObject::WaitRecord() {
    co_await Seconds{kFirstRecordSeconds};
    Record();
}

void _MyTagGameObject::RecordPlace(GameObject& object) {
    for (_MyTagGameObject* tagged : object.FindAllInChildren<_MyTagGameObject>()) tagged->Record();
}

void _MyTagGameObject::Record() {
    const Quaternion rotation = transform().rotation();
    _pos = transform().position();
    _rotationZ = AngleZ(rotation);
    // Taking the turn about Z off the right side leaves the rest, so that _facing *
    // RotationZ(_rotationZ) gives the full rotation again. A plain turn of 30 degrees leaves
    // _facing with no rotation.
    _facing = rotation * RotationZ(-_rotationZ);
}

void _MyTagGameObject::SetInfoGameObjectWhenDisableLine() {
    // Water and ducks stay wherever they have got to.
    if (_mainTagGameObject == _TagInGame::Water || _mainTagGameObject == _TagInGame::Duck) return;
    _myTrf->SetPosition(_pos);
    _myTrf->SetRotation(_facing * RotationZ(_rotationZ));
}

}  // namespace inkpaw
