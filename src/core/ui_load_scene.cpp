/*
 * Covers the screen with a sliding panel while the menu and play screens are swapped or a level is
 * opened. Each sequence starts with `BeginSequence`, which raises `_numSequences`, shows the panel
 * and slides it to the centre; then a routine waits, has the work done and slides the panel out to
 * the right. `EndSequence` runs the last action and lowers the count, so the two calls must stay
 * paired or the touch shield would stay up.
 */
#include "core/ui_load_scene.hpp"

#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "data/data_pure_game.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/ui_menu.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

/// Screen pixels between the waiting panel and the screen's left edge.
constexpr float kStartGap = 300.0f;
constexpr float kStartDelay = 0.5f;
constexpr float kCoverSettle = 0.3f;
constexpr float kCoverHold = 1.0f;
// Counted from the start of the slide in, not from its end: 0.6 s of slide leave about 0.4 s of
// rest at normal game speed.
constexpr float kQuickCover = 1.0f;

/// A full-height band along a side of the panel: `side` is 0 for the left and 1 for the right.
void AddHem(GameObject& panel, float side, float width, Color color) {
    // The offset moves the band inward by half its width, +22 at the left and -22 at the right for
    // a width of 44, so its outer edge meets the panel's.
    const Placement band{{(0.5f - side) * width, 0}, {width, 0}, {side, 0}, {side, 1}};
    AddWidget(panel, "Hem", band).Add<Image>().color = color;
}

GameObject& AddPanel(GameObject& canvas) {
    const Placement leftOfScreen{{}, {}, {-1, 0}, {0, 1}};
    GameObject& panel = AddWidget(canvas, "Panel", leftOfScreen);
    panel.Add<Image>(&canvas.assets().GetPicture("ui/curtain"), Image::Fit::Tile);
    for (const float side : {0.0f, 1.0f}) {
        AddHem(panel, side, 44, palette::kInk);
        AddHem(panel, side, 36, palette::kSun);
        AddHem(panel, side, 8, palette::kInk);
    }
    kit::AddPicture(panel, "ui/curtain_badge", {}, 1.25f);
    return panel;
}

}  // namespace

_UiLoadScene& _UiLoadScene::Build(GameObject& object) {
    object.name = "UiLoadScene";
    AddCanvas(object, canvas_order::kCurtain);
    auto& curtain = object.Add<_UiLoadScene>();
    curtain._touchShield = &AddWidget(object, "Touch Shield", Placement::Fill());
    auto& shield = curtain._touchShield->Add<Image>();
    // Fully transparent yet still a raycast target, so it catches touches without being seen.
    shield.color.a = 0.0f;
    shield.raycastTarget = true;
    curtain._panel = &AddPanel(object);
    curtain.SetVisible(false);
    return curtain;
}

void _UiLoadScene::Inject(Container& container) {
    _PopupUI::Inject(container);
    container.Fill(_dataPureGame, _playSoundClick, _uiMenu, _uiInGame, _gameController, _faults, _scheduler, _tweens);
}

void _UiLoadScene::OnCreate() {
    GetPosPanel();
    _PopupUI::OnCreate();
}

void _UiLoadScene::OnEnable() {
    _scheduler->Run(WaitSetPosPanel(), lifetime());
}

// For a 1080 by 1920 screen the centre is 540, the right rest 1620 and the start (-840, 960): a
// panel as wide as the screen then ends at -300, which is the gap.
void _UiLoadScene::GetPosPanel() {
    const Vector2 screen = _popupController->sizeScreenDevice();
    _xCenter = screen.x / 2.0f;
    _xRight = _xCenter + screen.x;
    _posPanle = {-kStartGap - _xCenter, screen.y / 2.0f};
}

Routine _UiLoadScene::WaitSetPosPanel() {
    co_await Seconds{kStartDelay};
    // A sequence begun within the first half second owns the panel's position, and a jump to the
    // start would break its slide.
    if (!isRunning()) _panel->transform().SetPosition(_posPanle);
}

void _UiLoadScene::SetUiWhenLoadScene(_TypeScene type) {
    const bool isPlay = type == _TypeScene::GamePlay;
    _uiMenu->SetActiveListGameObjectMenuUI(!isPlay);
    _uiInGame->SetActiveListGameObjectPlayGameUI(isPlay);
    _popupController->SetTypeScene(type);
}

void _UiLoadScene::DoLoadScene(_TypeScene type) {
    BeginSequence().OnComplete([this, type] { _scheduler->Run(WaitLoadScene(type), lifetime()); });
}

// The panel rests on screen before and after the switch, so that the swap is never seen.
Routine _UiLoadScene::WaitLoadScene(_TypeScene type) {
    co_await Seconds{kCoverSettle};
    Perform([this, type] { SetUiWhenLoadScene(type); });
    co_await Seconds{kCoverHold};
    DoMoveRightPanel().OnComplete([this] { EndSequence({}); });
}

void _UiLoadScene::DoLoadPanelLevel(Action doSomething, Action doSomething2) {
    // The screens change at once, before the panel arrives; only the two actions wait for it.
    SetUiWhenLoadScene(_TypeScene::GamePlay);
    BeginSequence().OnComplete([this, first = std::move(doSomething), second = std::move(doSomething2)] {
        _scheduler->Run(WaitDoSomething(first, second), lifetime());
    });
}

// Takes the actions by value, since the coroutine's frame must own them across its waits.
Routine _UiLoadScene::WaitDoSomething(Action doSomething, Action doSomething2) {
    co_await Seconds{kCoverSettle};
    Perform(doSomething);
    co_await Seconds{kCoverHold};
    DoMoveRightPanel();
    co_await Seconds{_duration};
    EndSequence(doSomething2);
}

void _UiLoadScene::DoLoadOutPanel(Action doSomething, Action doSomething2) {
    _scheduler->Run(WaitDoLoadOutPanel(std::move(doSomething), std::move(doSomething2)), lifetime());
}

Routine _UiLoadScene::WaitDoLoadOutPanel(Action doSomething, Action doSomething2) {
    BeginSequence().OnComplete(std::move(doSomething));
    co_await Seconds{kQuickCover};
    DoMoveRightPanel().OnComplete([this, last = std::move(doSomething2)] { EndSequence(last); });
}

void _UiLoadScene::RunActionSelectLevel() {
    const auto openLevel = [this] {
        _gameController->ResetAllObjectWhenGoBackHome();
        _gameController->OpenMapWhenOnclickPlay();
    };
    DoLoadPanelLevel(openLevel, {});
}

void _UiLoadScene::DoLSelectLevel(int numMap) {
    BeginSequence().OnComplete([this, numMap] {
        // The routine waits before it switches the screens, so the level number set on the next
        // line is in place by then.
        _scheduler->Run(WaitLoadScene(_TypeScene::GamePlay), lifetime());
        _dataPureGame->SetNumMapCurrent(numMap);
    });
}

Tween _UiLoadScene::DoMoveRightPanel() {
    return Slide(_xRight);
}

Tween _UiLoadScene::BeginSequence() {
    ++_numSequences;
    SetVisible(true);
    return Slide(_xCenter);
}

void _UiLoadScene::EndSequence(const Action& lastAction) {
    // Runs while the sequence still counts, so an action that begins another one takes the count
    // from 1 to 2 and back to 1, and the cover stays.
    Perform(lastAction);
    --_numSequences;
    SetVisible(isRunning());
}

Tween _UiLoadScene::Slide(float x) {
    _playSoundClick->PlaySound(_TypeSounds::SoundUiLoadScene, 1.0f);
    return _tweens->MoveX(_panel->transform(), x, _duration, true).SetEase(Ease::InOutBack).Unscaled();
}

// An action that fails must not leave the screen covered for good.
void _UiLoadScene::Perform(const Action& action) {
    if (action) _faults->Guard(action);
}

void _UiLoadScene::SetVisible(bool isVisible) {
    _touchShield->SetActive(isVisible);
    _panel->SetActive(isVisible);
}

}  // namespace inkpaw
