/*
 * Builds the lucky wheel from the gifts in the settings and turns it frame by frame. Each opening
 * deals the gifts to the slots in a random order and sets the wheel upright. A click draws a top
 * speed, OnUpdate speeds the wheel up to it and brakes again, and SnapToSlot then settles it on a
 * slot. Paying is a separate routine, started with the index of a slot.
 */
#include "ui/popups/popup_spin.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr float kFullTurn = 360.0f;
/// Degrees a second; the upper bound is never drawn.
constexpr int kLowestTopSpeed = 500;
constexpr int kTopSpeedBound = 700;
/// Degrees a second, each second.
constexpr float kAcceleration = 100.0f;
constexpr float kAwardDelay = 2.0f;

}  // namespace

_PopupSpin& _PopupSpin::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Spin);
    auto& popup = object.Add<_PopupSpin>(frame);
    for (const Config& gift : object.assets().settings()["wheel"]["gifts"].Items()) {
        popup._datagiftSpins.push_back(_DatagiftSpin::Read(gift, object.assets()));
    }
    // Set before BuildWheel, which makes this many slots.
    popup._numGifts = static_cast<int>(popup._datagiftSpins.size());
    popup._textCoin = &kit::AddCoinCounter(frame.content);

    GameObject& window = kit::AddWindow(frame.content, "LUCKY WHEEL", {1000, 1360});
    popup.BuildWheel(window);
    kit::AddButton(window, "spin", {kit::Tint::Leaf, "", "SPIN"}, {{0, -510}, kit::kTextButtonSize},
                   [&popup] { popup.OnClickSpin(); });
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupSpin::BuildWheel(GameObject& window) {
    GameObject& wheel = kit::AddPicture(window, "ui/wheel", {0, 50}, 1.14f).gameObject();
    _spin = &wheel.transform();
    for (int i = 0; i < _numGifts; ++i) {
        GameObject& slot = AddWidget(wheel, "Slot", {});
        // Slots are laid out against the turn that shows them. With eight gifts slot 2 sits at -90
        // degrees, so a wheel turned by 90 brings it upright.
        slot.transform().SetLocalRotation(
            RotationZ(-kFullTurn * static_cast<float>(i) / static_cast<float>(_numGifts)));
        _listGiftSpins.push_back(&_GiftSpin::Build(slot));
    }
    kit::AddPicture(window, "ui/wheel_pointer", {0, 480});
}

void _PopupSpin::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_dataGame, _random);
}

void _PopupSpin::OnCreate() {
    _PopupScaler::OnCreate();
    _indexAlpha = kFullTurn / static_cast<float>(_numGifts);
    // Takes the generator that Inject fills in, so it cannot be made in Build.
    _randomGift.emplace(*_random);
}

void _PopupSpin::OnEnable() {
    _PopupScaler::OnEnable();
    _isMaxSpeed = _isSpin = _isStopSpeed = false;
    const std::vector<int> order = _randomGift->ListRandomIndex(_numGifts);
    // An order of 2, 0, 1 puts gift 2 in slot 0.
    for (std::size_t i = 0; i < order.size(); ++i) _listGiftSpins[i]->InitGiftPin(_datagiftSpins[order[i]]);
    // The last opening's snap may still be under way.
    _tweens->Kill(_spin);
    _spin->SetRotation(kNoRotation);
    SetTextCoin(_dataPureGame->getNumCoin());
}

void _PopupSpin::OnClickSpin() {
    // _isSpin stays set until the next OnEnable, so one opening gives one spin.
    if (_isSpin) return;
    PlayClick();
    _maxSpeed = _random->Range(kLowestTopSpeed, kTopSpeedBound);
    _isSpin = true;
}

void _PopupSpin::OnUpdate(float deltaTime) {
    if (!_isSpin) return;
    _PopupScaler::OnUpdate(deltaTime);
    if (_isStopSpeed) return;

    // _isMaxSpeed keeps the wheel braking; without it the first step below the top speed would
    // speed it up again. A top speed of 600 takes about 6 seconds to reach and 6 to lose, some ten
    // turns in all.
    if (_speed < static_cast<float>(_maxSpeed) && !_isMaxSpeed) {
        _speed += kAcceleration * deltaTime;
    } else if (_speed > 0.0f) {
        _isMaxSpeed = true;
        _speed -= kAcceleration * deltaTime;
    } else {
        SnapToSlot();
    }
    // Normalized because rounding errors would build up over hundreds of multiplied rotations.
    _spin->SetRotation(glm::normalize(_spin->rotation() * RotationZ(_speed * deltaTime)));
}

void _PopupSpin::SnapToSlot() {
    _isStopSpeed = true;
    // Cuts towards zero: with slots of 45 degrees, an angle of 100 gives 2.2, so slot 2 and a snap
    // back to 90.
    const float slot = std::trunc(AngleZ(_spin->rotation()) / _indexAlpha);
    _tweens->Rotate(*_spin, {0.0f, 0.0f, slot * _indexAlpha}, _duration).Unscaled();
}

Routine _PopupSpin::WaitGetGiftWhenDoneSpin(int index) {
    co_await Seconds{kAwardDelay};
    // Read from the slot and not from the settings, whose order the shuffle does not follow.
    const _TypeGiftSpin type = _listGiftSpins.at(static_cast<std::size_t>(index))->type();
    if (type == _TypeGiftSpin::GiftSkin) co_return;
    _dataGame->PlusCoinInGame(GetNumPlusGiftCoin(type));
    SetTextCoin(_dataPureGame->getNumCoin());
}

int _PopupSpin::GetNumPlusGiftCoin(_TypeGiftSpin type) {
    constexpr std::array kCoins{10, 20, 50, 100, 200};
    // A negative value would turn into a huge index, so the one check below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= kCoins.size()) throw std::runtime_error("type can't return a value coin");
    return kCoins[index];
}

void _PopupSpin::SetTextCoin(int numCoin) {
    _textCoin->text = std::to_string(numCoin);
}

}  // namespace inkpaw
