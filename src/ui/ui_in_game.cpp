/*
 * Runs the play screen: Build creates the bar, backdrop and countdown, and OnStart registers the
 * handlers through which popups and ads call back. A tap passes its guards, then pauses the game
 * under a popup, ends the attempt to reload the level, or shows a video whose reward does so. Two
 * flags carry state between those steps: _isClickButton shuts the bar's buttons while a replay or
 * hint is being set up, and _isClickHint bars a second hint until a replay or a reset. OnStart
 * must run before the bar can move, since it measures both resting heights.
 */
#include "ui/ui_in_game.hpp"

#include <string>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/text_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/widgets/canvas.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "ui/bought_hint.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

/// Screen pixels.
constexpr float kBarRise = 300.0f;
constexpr float kCountDownLinger = 1.0f;
constexpr const char* kCountDownStart = "3";
/// World units.
constexpr Vector2 kCountDownPosition{0.0f, 3.0f};
constexpr float kCountDownSize = 1.3f;

// The canvas is filled in inside Instantiate, which has to run the callback before it returns,
// since the pointer is dereferenced straight after.
Image& MakeBackdrop(Scene& scene) {
    Image* backdrop = nullptr;
    scene.Instantiate([&backdrop](GameObject& canvas) {
        canvas.name = "Background";
        AddCanvas(canvas, canvas_order::kBackground);
        backdrop = &kit::AddBackdrop(canvas, "themes/home/background");
    });
    return *backdrop;
}

void BuildCountDown(GameObject& object) {
    object.name = "Text CountDown";
    object.transform().SetLocalPosition(kCountDownPosition);
    auto& text = object.Add<TextRenderer>();
    text.text = kCountDownStart;
    text.style = kit::Outlined(kCountDownSize);
    text.style.color = palette::kSun;
    text.sortingOrder = order::kPointer;
    object.SetActive(false);
}

}  // namespace

_UI_InGame& _UI_InGame::Build(GameObject& object) {
    object.name = "UI_InGame";
    AddCanvas(object, canvas_order::kScreen);
    object.Add<CanvasGroup>();
    auto& hud = object.Add<_UI_InGame>();
    hud.BuildBar(object);
    hud._imageBg = &MakeBackdrop(object.scene());
    hud._textCounDown = &object.scene().Instantiate(BuildCountDown).Get<TextRenderer>();
    // The countdown is left out of this list because it has its own switch, so showing the play
    // screen does not reveal it.
    hud._listGameObjectPlayGameUI = {&hud._barBtn->gameObject(), &hud._imageBg->gameObject()};
    hud.SetActiveListGameObjectPlayGameUI(false);
    return hud;
}

void _UI_InGame::BuildBar(GameObject& canvas) {
    using kit::Tint;
    GameObject& bar = AddWidget(canvas, "Bar", {{0, -116}, {}, kit::kTopLeft, kit::kTopRight});
    const auto left = [](float x) { return Placement::Anchored(kit::kTopLeft, {x, 0}, kit::kIconButtonSize); };
    const auto right = [](float x) { return Placement::Anchored(kit::kTopRight, {-x, 0}, kit::kIconButtonSize); };
    kit::AddButton(bar, "pause", {Tint::Teal, "ui/icon_pause"}, left(100), [this] { OnClickBtnPause(); });
    kit::AddButton(bar, "skins", {Tint::Teal, "ui/icon_skin"}, left(252), [this] { OnClickBtnShopSkin(); });
    kit::AddButton(bar, "replay", {Tint::Teal, "ui/icon_replay"}, right(252), [this] { OnClickBtnReplay(); });
    kit::AddButton(bar, "hint", {Tint::Sun, "ui/icon_hint"}, right(100), [this] { OnClickBtnHint(); });
    GameObject& badge = kit::AddPlate(bar, "ui/pill", {{}, {200, 104}}).gameObject();
    _textLevel = &kit::AddText(badge, "", kit::Plain(76), {0, 2}, 150);
    _barBtn = &bar.transform();
}

void _UI_InGame::Inject(Container& container) {
    container.Fill(_gameController, _uiLoadScene, _popupController, _createLineHint, _playSoundClick, _adsManager,
                   _eventFirebase, _dataGame, _dataPureGame, _attempt, _scheduler, _tweens);
}

void _UI_InGame::OnStart() {
    _canvasGroup = &gameObject().Get<CanvasGroup>();
    // The heights are kept as absolute positions, which SlideBar tweens to: with the bar resting
    // at y = 1800, up is 2100.
    _posYBarBtnDefault = _barBtn->position().y;
    _posYBarBtnUp = _posYBarBtnDefault + kBarRise;
    _popupController->resetOnClickHintEvent().Add([this] { _isClickHint = false; });
    _popupController->SetActiveRaycastUiNonPopup([this] {
        _canvasGroup->blocksRaycasts = true;
        if (_gameController->changeSkinCatHandler) _gameController->changeSkinCatHandler();
    });
    _adsManager->LoadInter();
    _adsManager->arrCloseInter()[_TypePosShowInter::Replay] = [this] { DoReplay(); };
    _adsManager->arrRewardVideo()[_indexRewardedVideoHint] = [this] { DoCreateHint(); };
    _popupController->setBarButtonInGamePlayDownHandler([this] { DoMoveDefaultBarButton(); });
    _popupController->setBarButtonInGamePlayUpHandler([this] { DoMoveUpBarButton(); });
}

void _UI_InGame::OnClickBtnReplay() {
    if (_isClickButton) return;
    // A tap after the win is still counted and still clicks, but stops at the check below.
    _dataGame->SetNumCountReplayInAMap(static_cast<std::uint8_t>(_dataGame->numCountReplayInAMap() + 1));
    PlayClick();
    if (IsWon()) return;
    _isClickButton = true;
    // The level runs on beneath an interstitial, and must not be won there.
    _attempt->End();
    _gameController->statePlayGame = _StatePlayGame::Replay;
    // The counter is tested before it grows: counts 0 and 2 replay at once, while 1 and 3 go
    // through an interstitial, whose closing calls DoReplay.
    if (_numCountReplay++ % 2 == 0) {
        DoReplay();
    } else {
        _adsManager->ShowInter([this] { _eventFirebase->LogEventPosShowWatchInter(_TypePopup::Null); },
                               _TypePosShowInter::Replay);
    }
}

void _UI_InGame::DoReplay() {
    _gameController->statePlayGame = _StatePlayGame::Replay;
    // Hands the level back once the reload is done: drawing is allowed, the buttons work and a
    // hint can be bought again.
    const auto playOn = [this] {
        _gameController->statePlayGame = _StatePlayGame::EnableDraw;
        _isClickButton = false;
        _isClickHint = false;
    };
    _uiLoadScene->DoLoadPanelLevel([this] { _gameController->ReplayGame(); }, playOn);
}

void _UI_InGame::OnClickBtnPause() {
    if (_isClickButton || IsWon()) return;
    PauseWith(_TypePopup::UI_Pause);
}

void _UI_InGame::OnClickBtnShopSkin() {
    if (_isClickButton || IsWon()) return;
    PauseWith(_TypePopup::UI_Skin);
    _popupController->SetDefaultBarButtonWhenDisablePopupSkinHandler([this] { DoMoveDefaultBarButton(); });
}

void _UI_InGame::PauseWith(_TypePopup popup) {
    PlayClick();
    _popupController->DoPauseGame(true);
    // Keeps taps off the bar beneath the popup until the handler registered in OnStart turns
    // raycasts back on.
    _canvasGroup->blocksRaycasts = false;
    DoMoveUpBarButton();
    _popupController->SetActivePopup(popup);
}

void _UI_InGame::OnClickBtnHint() {
    if (_isClickButton || isClickHint() || IsWon() || HasFreeHint(_dataPureGame->numMapCurrent())) return;
    PlayClick();
    // Nothing is granted here: the reward comes in through the handler that OnStart stored under
    // this same index.
    _adsManager->ShowVideoReward({}, {}, _indexRewardedVideoHint);
}

bool _UI_InGame::MakeWayForHint() {
    // The reward may arrive well after the tap, so the state is checked afresh: a level already
    // won, an attempt no longer running or a load in progress turns the hint away.
    if (IsWon() || !_attempt->isRunning() || _uiLoadScene->isRunning()) return false;
    // A pause that began before the reward arrived would freeze the curtain.
    if (_popupController->indexSortOrderCanvas() > 0) _popupController->DoDisableAllPopup();
    _attempt->End();
    return true;
}

void _UI_InGame::DoCreateHint() {
    if (!MakeWayForHint()) return;
    _eventFirebase->LogEventWatchHintInMap();
    _isClickButton = true;
    // This outlives the callback below, which frees only the buttons; another hint stays barred
    // until a replay or a reset clears it.
    _isClickHint = true;
    ReplayWithHint(*_uiLoadScene, *_gameController, *_createLineHint, [this] { _isClickButton = false; });
}

void _UI_InGame::DoMoveUpBarButton() {
    // The flag flips when a slide starts, not when it ends, so repeated calls do not stack a
    // second tween.
    if (_isUpBarButton) return;
    _isUpBarButton = true;
    // The banner waits for the bar to be out of the way, and on the way back it goes only after
    // the bar has arrived.
    SlideBar(_posYBarBtnUp, [this] { _adsManager->ShowBanner(); });
}

void _UI_InGame::DoMoveDefaultBarButton() {
    if (!_isUpBarButton) return;
    _isUpBarButton = false;
    SlideBar(_posYBarBtnDefault, [this] { _adsManager->HideBanner(); });
}

void _UI_InGame::SlideBar(float y, Action onArrival) {
    // PauseWith pauses the game before it slides the bar, so the tween runs on unscaled time and
    // still finishes.
    _tweens->MoveY(*_barBtn, y, _duration).SetEase(Ease::InOutBack).Unscaled().OnComplete(std::move(onArrival));
}

void _UI_InGame::SetActiveListGameObjectPlayGameUI(bool isActive) {
    for (GameObject* object : _listGameObjectPlayGameUI) object->SetActive(isActive);
}

void _UI_InGame::ChangeImageBackgroundWhenCreateMap(const Picture* sprite) {
    _imageBg->sprite = sprite;
    SetActiveTextCountDown(false);
}

void _UI_InGame::SetActiveTextCountDown(bool isActive) {
    _textCounDown->gameObject().SetActive(isActive);
}

void _UI_InGame::UpdateTextCountDown(int num) {
    _textCounDown->text = std::to_string(num);
    // Zero stays readable for one second before it is hidden; the routine is tied to this
    // component's lifetime because it touches its members.
    if (num == 0) _scheduler->Run(WaitHideTextCountDown(), lifetime());
}

Routine _UI_InGame::WaitHideTextCountDown() {
    co_await Seconds{kCountDownLinger};
    SetActiveTextCountDown(false);
    // Without this the next count would open on the old 0 until its first update.
    _textCounDown->text = kCountDownStart;
}

void _UI_InGame::UpdateRotateTextCountDown(float valueYRotate) {
    _textCounDown->transform().SetRotation(RotationEuler({0.0f, valueYRotate, 0.0f}));
}

void _UI_InGame::PlayClick() const {
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
}

bool _UI_InGame::IsWon() const {
    return _gameController->statePlayGame == _StatePlayGame::Win;
}

}  // namespace inkpaw
