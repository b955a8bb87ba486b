/*
 * Builds the door scene and changes it step by step at the caller's command. InitGameobject resets
 * the scene, the four steps then show and hide the knocking in order, and RotateDoor opens the
 * door. Nothing here times the steps: the caller spaces them, and each step clears what the one
 * before it showed.
 */
#include "ui/popups/open_map1_facade.hpp"

#include "core/scaler_game_object.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr float kHalfDoorWidth = 254.0f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDegrees = 30.0f;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 30.0f;

}  // namespace

_OpenMap1Facade& _OpenMap1Facade::Build(GameObject& object, GameObject& content) {
    auto& facade = object.Add<_OpenMap1Facade>();
    kit::AddPicture(content, "ui/door_wall", {});
    facade.BuildDoor(content);
    facade._effect1 = &kit::AddPicture(content, "ui/door_effect_1", {-110, -90}).gameObject();
    facade._effect2 = &kit::AddPicture(content, "ui/door_effect_2", {90, -190}).gameObject();
    facade._knock = &kit::AddPicture(content, "ui/door_knock", {-300, 560}).gameObject();
    // A child of the knock picture, so the word shows and hides with it.
    kit::AddText(*facade._knock, "KNOCK!", kit::Outlined(64), {}, 230);
    facade._dialog = &kit::AddPicture(content, "ui/door_dialog", {210, 640}).gameObject();
    kit::AddText(*facade._dialog, "Meow!\nWho is there?", kit::Plain(58), {0, 34}, 440);
    facade._textTapOpenDoor = &kit::AddText(content, "TAP TO OPEN", kit::Outlined(84), {0, -725}, 800);
    return facade;
}

// The door turns about its hinge, and the board swings about its nail.
void _OpenMap1Facade::BuildDoor(GameObject& content) {
    kit::AddPicture(content, "ui/door_frame", {0, -20});
    kit::AddPicture(content, "ui/cat_wave", {24, -290});
    // The hinge is at x -254 and the leaf 254 to its right, so the shut door is centred at 0 while
    // a turn of the hinge swings it about its left edge.
    _door = &AddWidget(content, "Hinge", {{-kHalfDoorWidth, -24}, {}});
    GameObject& leaf = kit::AddPicture(*_door, "ui/door", {kHalfDoorWidth, 0}).gameObject();
    // A child of the leaf, so the board turns with the door. The board's picture hangs 94 below
    // the nail, which puts its centre 205 - 94 = 111 above the leaf's.
    _board = &AddWidget(leaf, "Nail", {{0, 205}, {}});
    kit::AddPicture(*_board, "ui/door_board", {0, -94});
}

void _OpenMap1Facade::Inject(Container& container) {
    container.Fill(_scale, _tweens);
}

void _OpenMap1Facade::InitGameobject() {
    // Made on the first call and kept, so a later reset does not make a second tween for the same
    // text.
    if (!_sequence) _sequence = _scale->ScaleGameObject(_textTapOpenDoor->transform());
    _door->transform().SetRotation(kNoRotation);
    InActiveAllGameobject();
    _sequence->Play();
}

void _OpenMap1Facade::InActiveAllGameobject() {
    for (GameObject* part : {_effect1, _effect2, _knock, _dialog}) part->SetActive(false);
}

void _OpenMap1Facade::KillTweenTextOpenDoor() {
    // InitGameobject must have run before, as value() throws while there is no tween.
    _scale->KillScaleGameObject(_sequence.value(), _textTapOpenDoor->transform());
}

void _OpenMap1Facade::Step_1() {
    _dialog->SetActive(false);
    Knock(*_effect1);
}

void _OpenMap1Facade::Step_2() {
    _effect1->SetActive(false);
    _knock->SetActive(false);
}

void _OpenMap1Facade::Step_3() {
    Knock(*_effect2);
}

void _OpenMap1Facade::Step_4() {
    _dialog->SetActive(true);
    _effect2->SetActive(false);
    _knock->SetActive(false);
}

void _OpenMap1Facade::Knock(GameObject& effect) {
    effect.SetActive(true);
    _knock->SetActive(true);
    _tweens->ShakeRotation(_board->transform(), kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness);
}

void _OpenMap1Facade::RotateDoor(Action doSomething) {
    // The callback runs once the turn of 82 degrees about the vertical axis has ended, one second
    // later.
    _tweens->Rotate(_door->transform(), _valueRotationDoorOpen, _durationOpenDoor).OnComplete(std::move(doSomething));
}

}  // namespace inkpaw
