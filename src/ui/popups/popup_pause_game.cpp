/*
 * Builds the pause window and carries out its choices. Resume and Replay set the play state and
 * then share CloseWithClick, while the replay itself waits for the closing hook, which reads a
 * flag left by the click. Home asks for an interstitial first, and the handler registered in
 * OnCreate does the leaving. Level select opens another popup and leaves the play state alone.
 */
#include "ui/popups/popup_pause_game.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/event_function_game_controller.hpp"
#include "core/game_controller.hpp"
#include "core/ui_load_scene.hpp"
#include "platform/inject/container.hpp"
#include "platform/widgets/canvas.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_buttons.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupPauseGame& _PopupPauseGame::Build(GameObject& object) {
    using kit::Tint;
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Pause);
    auto& popup = object.Add<_PopupPauseGame>(frame);
    GameObject& window = kit::AddWindow(frame.content, "PAUSED", {860, 1020});
    kit::AddPicture(window, "ui/cat_wave", {0, 180});
    kit::AddButton(window, "resume", {Tint::Leaf, "ui/icon_play", "RESUME"}, {{0, -135}, kit::kTextButtonSize},
                   [&popup] { popup.OnClickResume(); });
    // The four icon buttons stand 188 apart around the middle: -282, -94, 94 and 282.
    const auto inRow = [](float x) { return Placement{{x, -335}, kit::kLargeIconButtonSize}; };
    kit::AddButton(window, "home", {Tint::Coral, "ui/icon_home"}, inRow(-282), [&popup] { popup.OnClickHome(); });
    kit::AddButton(window, "levels", {Tint::Teal, "ui/icon_levels"}, inRow(-94),
                   [&popup] { popup.OnClickSelectLevel(); });
    kit::AddButton(window, "replay", {Tint::Teal, "ui/icon_replay"}, inRow(94), [&popup] { popup.OnClickReplay(); });
    _ButtonSoundPause::AddTo(window, inRow(282));
    return popup;
}

void _PopupPauseGame::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_gameController, _uiLoadScene, _uiInGame, _adsManager, _eventFirebase, _attempt);
}

void _PopupPauseGame::OnCreate() {
    _PopupScaler::OnCreate();
    // Stored under the same key that OnClickHome passes to ShowInter. With two different keys,
    // Home would not lead to DoGotoHome.
    _adsManager->arrCloseInter()[_TypePosShowInter::GotoHome] = [this] { DoGotoHome(); };
}

void _PopupPauseGame::OnClickResume() {
    // CloseWithClick sets this flag and the closing hook clears it, so a second tap on Resume or
    // Replay during the closing does nothing.
    if (_isClickButton) return;
    _isClickReplay = false;
    // A hint goes on after the pause, and the duck's countdown can win the level during it.
    _StatePlayGame& state = _gameController->statePlayGame;
    if (state != _StatePlayGame::ShowHint && state != _StatePlayGame::Win) state = _StatePlayGame::EnableDraw;
    CloseWithClick();
}

void _PopupPauseGame::OnClickReplay() {
    if (_isClickButton) return;
    _isClickReplay = true;
    EndAttempt();
    _gameController->statePlayGame = _StatePlayGame::Replay;
    CloseWithClick();
}

void _PopupPauseGame::CloseWithClick() {
    PlayClick();
    _isClickButton = true;
    SetDisable();
    _popupController->DoSetBodyTypeLine(false);
}

void _PopupPauseGame::OnClickSelectLevel() {
    PlayClick();
    _popupController->SetActivePopup(_TypePopup::UI_SelectLevel);
}

void _PopupPauseGame::OnClickHome() {
    PlayClick();
    _adsManager->ShowInter([this] { _eventFirebase->LogEventPosShowWatchInter(_TypePopup::UI_Pause); },
                           _TypePosShowInter::GotoHome);
}

void _PopupPauseGame::DoGotoHome() {
    // An interstitial takes a moment to open, in which the player may have chosen otherwise.
    if (!isOpen() || !_canvasGroup.blocksRaycasts) return;
    EndAttempt();
    SetDisable();
    _uiLoadScene->DoLoadScene(_TypeScene::MainMenu);
    _popupController->ClearEventWhenBackSceneHome();
    _eventFunctionGame->OnClearListUpdateWhenChangeScene();
    _gameController->ResetAllObjectWhenGoBackHome();
}

// Shared by Replay and Home: the attempt ends and the hint click is withdrawn, so neither carries
// over into what comes next.
void _PopupPauseGame::EndAttempt() {
    _attempt->End();
    _uiInGame->SetIsClickHint(false);
}

void _PopupPauseGame::DoSomethingWhenClosePopup() {
    _PopupScaler::DoSomethingWhenClosePopup();
    // Reads the flag and clears it in one step, so a later close by another button does not replay
    // the level again.
    if (std::exchange(_isClickReplay, false)) {
        // The first callback replays the level. The second gives drawing back, in place of the
        // Replay state that OnClickReplay set.
        _uiLoadScene->DoLoadPanelLevel([this] { _gameController->ReplayGame(); },
                                       [this] { _gameController->statePlayGame = _StatePlayGame::EnableDraw; });
    }
    // Lets Resume and Replay react again the next time the popup is shown.
    _isClickButton = false;
    _popupController->DoPauseGame(false);
}

}  // namespace inkpaw
