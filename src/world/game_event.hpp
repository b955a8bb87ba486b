#pragma once

#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "services/condition_rate.hpp"

namespace inkpaw {

class Faults;
class SaveStore;
class Scheduler;
class _AdsManager;
class _Attempt;
class _DataGame;
class _DataPreviosBuildGame;
class _DataPureGame;
class _EventFirebase;
class _FacebookAnalytics;
class _GameController;
class _IPlaySoundClickable;
class _PopupController;

/// What follows a won level: the first win paid at once, the meow, a moment to enjoy it, the interstitial, and the
/// rate or win popup. It stands on the game controller's object.
class _GameEvent : public Component {
public:
    void RunActionWinGame();
    /// Runs when the win's interstitial closes, or at once when none is shown.
    void DoActionWinGame();
    /// Whether the latest win was the level's first and its pay was saved, for the win popup to show.
    bool isFirstWinPaid() const { return _isFirstWinPaid; }

private:
    void Inject(Container& container) override;
    void OnStart() override;
    Routine WaitShowPopupWin();
    void RecordWin();
    void PayFirstWin(int level);

    _GameController* _gameController = nullptr;
    _ConditionRate _conditionRate;
    bool _isFirstWinPaid = false;

    _PopupController* _popupController = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _AdsManager* _adsManager = nullptr;
    _DataGame* _dataGame = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _DataPreviosBuildGame* _dataPreviosBuildGame = nullptr;
    _FacebookAnalytics* _facebookAnalytics = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    SaveStore* _store = nullptr;
    Faults* _faults = nullptr;
};

}  // namespace inkpaw
