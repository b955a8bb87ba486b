#pragma once

#include "ui/popup_scaler.hpp"

namespace inkpaw {

class _AdsManager;
class _Attempt;
class _EventFirebase;
class _GameController;
class _UI_InGame;
class _UiLoadScene;

/// Shown while the game is paused: resume, replay, level select, home and the sound switch.
class _PopupPauseGame : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupPauseGame& Build(GameObject& object);

    void OnClickResume();
    void OnClickReplay();
    void OnClickSelectLevel();
    void OnClickHome();
    void DoGotoHome();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void DoSomethingWhenClosePopup() override;

    void CloseWithClick();
    void EndAttempt();

    /// The popup is being closed by its Replay button.
    bool _isClickReplay = false;

    _GameController* _gameController = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _AdsManager* _adsManager = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _Attempt* _attempt = nullptr;
};

}  // namespace inkpaw
