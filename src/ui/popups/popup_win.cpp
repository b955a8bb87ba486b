/*
 * Shows the result of a won level and leads out of it. OnEnable notes which level was won and sets
 * the reward text and the bonus button from stored state; the rewarded video then pays the bonus
 * through a callback registered in OnCreate. Continue and replay go through AcceptClick and Leave
 * to the close, which hands StartNextAttempt to the loading panel. The level list and the shop use
 * the same click guard but are opened through the popup controller.
 */
#include "ui/popups/popup_win.hpp"

#include <array>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_previos_build_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/save_store.hpp"
#include "services/ads_manager.hpp"
#include "ui/button_effects.hpp"
#include "ui/popup_controller.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/widget_kit.hpp"
#include "world/game_event.hpp"

namespace inkpaw {
namespace {

using kit::Tint;

// Opacity that the label of the continue button fades to; its plate is faded separately.
constexpr float kContinueAlpha = 0.45f;
/// Black on the brightest plate, because the label stays more than half transparent.
constexpr TextStyle kContinueStyle{.size = 88, .color = Color::Hex(0x000000)};

}  // namespace

_PopupWin& _PopupWin::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Win);
    auto& popup = object.Add<_PopupWin>(frame);
    GameObject& window = kit::AddWindow(frame.content, "WELL DONE!", {860, 1340});
    kit::AddPicture(window, "ui/rays", {0, 310}, 0.7f);
    kit::AddPicture(window, "ui/cat_happy", {0, 335});
    popup.BuildReward(window);
    popup.BuildWaysOn(window);
    popup._textCoinPlayer = &kit::AddCoinCounter(frame.content, [&popup] { popup.OnClickGoToPopupShop(); });
    return popup;
}

void _PopupWin::BuildReward(GameObject& window) {
    GameObject& reward = kit::AddPlate(window, "ui/panel_inset", {{0, 40}, {360, 130}}).gameObject();
    kit::AddPicture(reward, "ui/coin", {-100, 0});
    _textNumCoin = &kit::AddText(reward, "0", kit::Plain(92), {52, 0}, 190);

    // Shared by the video button and the "Bonus collected" row. SetActiveBtnWatch shows one of
    // them at a time, so the place is filled either way.
    const Placement bonus{{0, -145}, {560, 140}};
    _btnWatchVideo = &kit::AddButton(window, "video", {Tint::Plum, "ui/icon_video", "BONUS COINS"}, bonus, [this] {
                          OnClickWatchVideo();
                      }).gameObject();
    _spacer = &AddWidget(window, "Spacer", bonus);
    kit::AddPicture(*_spacer, "ui/tick", {-200, 0});
    kit::AddText(*_spacer, "Bonus collected", kit::Plain(56), {50, 0}, 400);
}

void _PopupWin::BuildWaysOn(GameObject& window) {
    // Built without a label of its own, because the text added below has to fade to a different
    // opacity than the plate.
    _imageButtonContinue = &kit::AddButton(window, "continue", {Tint::Sun, {}}, {{0, -335}, kit::kTextButtonSize},
                                           [this] { OnClickContinue(); });
    _textButtonContinue = &kit::AddText(_imageButtonContinue->gameObject(), "CONTINUE", kContinueStyle, {0, 7}, 520);
    kit::AddButton(window, "replay", {Tint::Teal, "ui/icon_replay"}, {{-100, -520}, kit::kIconButtonSize},
                   [this] { OnClickReplay(); });
    kit::AddButton(window, "levels", {Tint::Teal, "ui/icon_levels"}, {{100, -520}, kit::kIconButtonSize},
                   [this] { OnClickChooseMap(); });
}

void _PopupWin::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_gameController, _uiLoadScene, _uiInGame, _dataGame, _dataPreviosBuildGame, _adsManager, _gameEvent,
                   _scaleButton, _fadeTextButton, _attempt, _store, _faults);
}

void _PopupWin::OnCreate() {
    _PopupScaler::OnCreate();
    // Stays registered after the close, so DoRewardedVideo can run while the popup is hidden.
    _adsManager->arrRewardVideo()[_indexRewardedVideoPopupWin] = [this] { DoRewardedVideo(); };
    HideContinue();
}

void _PopupWin::OnEnable() {
    _isWatchVideo = false;
    // Noted now because both the bonus and the close write to this level later, when the current
    // one may have moved on.
    _numMapWon = _dataPureGame->numMapCurrent();
    // The win sequence paid the first win when the level was won.
    SetTextNumCoin(_gameEvent->isFirstWinPaid() ? StateRewardWatchVideo::RewardedNormal
                                                : StateRewardWatchVideo::NonRewarded);
    SetActiveBtnWatch(_dataGame->dataWatchVideoLevel().isShowButtonVideoWin());
    _PopupScaler::OnEnable();
    _fadeTextButton->DoFadeButtonRawImage(*_imageButtonContinue);
    _fadeTextButton->DoFadeButtonTextMesh(*_textButtonContinue, kContinueAlpha);
}

void _PopupWin::SetTextCoin(int numCoin) {
    _textCoinPlayer->text = std::to_string(numCoin);
}

void _PopupWin::SetTextNumCoin(StateRewardWatchVideo state) {
    // Indexed by the order of the enum, so a new state needs an entry at the same place; at()
    // throws for a value outside it. These are texts alone: the bonus paid comes from
    // numCoinWatchVideoWin, and a change to it has to be made here too.
    constexpr std::array kAmounts{"0", "50", "200"};
    _textNumCoin->text = kAmounts.at(static_cast<std::size_t>(state));
}

void _PopupWin::SetActiveBtnWatch(bool isShowButton) {
    // The parameter reads the other way round from its name: true hides the button, shows the row
    // in its place and stops the button's tween.
    _btnWatchVideo->SetActive(!isShowButton);
    _spacer->SetActive(isShowButton);
    _scaleButton->PlayTweenScaleButton(_btnWatchVideo->transform(), !isShowButton);
}

void _PopupWin::OnClickWatchVideo() {
    PlayClick();
    _adsManager->ShowVideoReward({}, {}, _indexRewardedVideoPopupWin);
}

void _PopupWin::DoRewardedVideo() {
    // A second report for the same opening pays nothing.
    if (_isWatchVideo) return;
    // Stored with the coins: the reward may come after the close, and the game may be left before it.
    _store->SaveTogether([this] {
        _store->SetUnlessSaved(_isWatchVideo, true);
        // If level 7 was won and the player has gone on to level 8, a late reward still marks
        // level 7.
        _dataGame->SetDataWatchVideoLevel(true, _numMapWon);
        _dataGame->PlusCoinInGame(_dataPreviosBuildGame->numCoinWatchVideoWin());
    });
    // Read after the coins have been added, so the counter shows the new sum.
    SetTextCoin(_dataPureGame->getNumCoin());
    SetActiveBtnWatch(true);
    SetTextNumCoin(StateRewardWatchVideo::RewardedVideo);
}

void _PopupWin::OnClickContinue() {
    if (AcceptClick()) Leave(true);
}

void _PopupWin::OnClickReplay() {
    if (AcceptClick()) Leave(false);
}

void _PopupWin::OnClickChooseMap() {
    if (AcceptClick()) _popupController->SetActivePopup(_TypePopup::UI_SelectLevel);
}

void _PopupWin::OnClickGoToPopupShop() {
    if (AcceptClick()) _popupController->SetActivePopup(_TypePopup::UI_Shop);
}

bool _PopupWin::AcceptClick() {
    // One guard for the four ways out: the first click wins, and a quick second one cannot start
    // another transition. The video button does not use it.
    if (_isClickButton) return false;
    PlayClick();
    _isClickButton = true;
    return true;
}

void _PopupWin::Leave(bool isContinue) {
    _attempt->End();
    // A replay keeps its own state until StartNextAttempt has reset the level; a continue allows
    // drawing from here on.
    _gameController->statePlayGame = isContinue ? _StatePlayGame::EnableDraw : _StatePlayGame::Replay;
    // Has to be set before SetDisable, because the close leads to StartNextAttempt, which chooses
    // by it.
    _isClickContinue = isContinue;
    SetDisable();
}

void _PopupWin::DoSomethingWhenClosePopup() {
    _PopupScaler::DoSomethingWhenClosePopup();
    // Restores the starting look, so the next opening fades the button in again.
    HideContinue();
    _scaleButton->PlayTweenScaleButton(_btnWatchVideo->transform(), false);
    _faults->Guard([this] { _dataGame->SetDataWatchVideoLevel(_isWatchVideo, _numMapWon); });
    // A level choice closes the popup with the guard cleared, and brings its own curtain.
    if (!_isClickButton) return;
    // The level is swapped in a callback, which leaves the moment to the loading panel instead of
    // changing the level during the close.
    _uiLoadScene->DoLoadPanelLevel([this] { StartNextAttempt(); }, [this] { _uiInGame->DoMoveDefaultBarButton(); });
}

void _PopupWin::HideContinue() {
    _fadeTextButton->SetDefaultFadeButtonRawImage(*_imageButtonContinue);
    _fadeTextButton->SetDefaultFadeButtonTextMesh(*_textButtonContinue);
}

void _PopupWin::StartNextAttempt() {
    if (_isClickContinue) {
        _gameController->DoNextLevel();
    } else {
        _gameController->ReplayGame();
        // Ends the Replay state that Leave set, once ReplayGame has run under it.
        _gameController->statePlayGame = _StatePlayGame::EnableDraw;
    }
    // Cleared last, so clicks stay ignored through the whole transition.
    _isClickButton = false;
}

}  // namespace inkpaw
