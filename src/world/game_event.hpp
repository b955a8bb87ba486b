#pragma once

#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "services/condition_rate.hpp"

namespace inkpaw {

class Scheduler;
class _AdsManager;
class _Attempt;
class _DataGame;
class _DataPureGame;
class _EventFirebase;
class _GameController;
class _IPlaySoundClickable;
class _PopupController;

/// What follows a won level: the meow, a moment to enjoy it, the interstitial, and the rate or win popup.
/// It stands on the game controller's object.
class _GameEvent : public Component {
public:
    void RunActionWinGame();
    /// Runs when the win's interstitial closes, or at once when none is shown.
    void DoActionWinGame();

private:
    void Inject(Container& container) override;
    void OnStart() override;
    Routine WaitShowPopupWin();

    _GameController* _gameController = nullptr;
    _ConditionRate _conditionRate;

    _PopupController* _popupController = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _AdsManager* _adsManager = nullptr;
    _DataGame* _dataGame = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
