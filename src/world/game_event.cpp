#include "world/game_event.hpp"

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "data/data_game.hpp"
#include "data/data_previos_build_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/base/faults.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/timing/scheduler.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "services/facebook_analytics.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {
namespace {

constexpr float kCelebrationSeconds = 2.0f;

}  // namespace

void _GameEvent::Inject(Container& container) {
    container.Fill(_popupController, _playSoundClick, _adsManager, _dataGame, _dataPureGame, _eventFirebase,
                   _dataPreviosBuildGame, _facebookAnalytics, _attempt, _scheduler, _store, _faults);
}

void _GameEvent::OnStart() {
    _gameController = &gameObject().Get<_GameController>();
    _adsManager->arrCloseInter()[_TypePosShowInter::PopupWin] = [this] { DoActionWinGame(); };
}

void _GameEvent::RunActionWinGame() {
    _dataGame->CheckShowButtonWatchVideo(_dataPureGame->numMapCurrent());
    _playSoundClick->PlaySound(_TypeSounds::CatMeow, 1.0f);
    _gameController->statePlayGame = _StatePlayGame::Win;
    // Kept in the frame in which it is seen, since a game often ends during the celebration or the ad that follows.
    // A save that fails is reported, and the sequence goes on: its popup is the only way on.
    _faults->Guard([this] { RecordWin(); });
    _scheduler->Run(WaitShowPopupWin(), _attempt->scope());
}

void _GameEvent::RecordWin() {
    const int level = _dataPureGame->numMapCurrent();
    _isFirstWinPaid = false;
    if (_dataGame->maxMapPlayer() == level) PayFirstWin(level);
    _dataGame->AddMapWinByOpenVideo(level);
}

void _GameEvent::PayFirstWin(int level) {
    // One write, so that a kill never passes the level without paying for it.
    _store->SaveTogether([this, level] {
        _store->SetUnlessSaved(_isFirstWinPaid, true);
        _dataGame->SetMaxMapPlayer(level + 1);
        _dataGame->PlusCoinInGame(_dataPreviosBuildGame->numCoinWin());
    });
    _adsManager->LoadVideo();
    _eventFirebase->LogEventWinMap();
    _facebookAnalytics->LogEventWinMap();
    _eventFirebase->LogEventNumReplayMap();
}

Routine _GameEvent::WaitShowPopupWin() {
    co_await Seconds{kCelebrationSeconds};
    const auto openInter = [this] { _eventFirebase->LogEventPosShowWatchInter(_TypePopup::UI_Win); };
    _adsManager->ShowInter(openInter, _TypePosShowInter::PopupWin);
}

void _GameEvent::DoActionWinGame() {
    // Play runs on beneath the hint offer and the no-connection notice, which must not stay for the next level.
    if (_popupController->indexSortOrderCanvas() > 0) _popupController->DoDisableAllPopup();
    const bool isRateDue = _conditionRate.isShowRate() && !_dataGame->isHighRatePopupGame();
    _popupController->SetActivePopup(isRateDue ? _TypePopup::UI_Rate : _TypePopup::UI_Win);
}

}  // namespace inkpaw
