#pragma once

#include "services/type_rewarded_video.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class Faults;
class Label;
class SaveStore;
class _AdsManager;
class _Attempt;
class _DataGame;
class _DataPreviosBuildGame;
class _GameController;
class _GameEvent;
class _IFadeable;
class _IScaleButtonable;
class _UI_InGame;
class _UiLoadScene;

/// Follows a won level: shows what the win paid, offers the level's one bonus video, and leads on to the next level or
/// a replay. It ignores the back key.
class _PopupWin : public _PopupScaler, public _ISetTextCoinable, public _IClickToShopable {
public:
    enum class StateRewardWatchVideo { NonRewarded, RewardedNormal, RewardedVideo };

    using _PopupScaler::_PopupScaler;
    static _PopupWin& Build(GameObject& object);

    void OnClickContinue();
    void OnClickReplay();
    void OnClickChooseMap();
    void OnClickWatchVideo();
    void OnClickGoToPopupShop() override;

    void DoRewardedVideo();
    void SetTextCoin(int numCoin) override;
    void SetTextNumCoin(StateRewardWatchVideo state);
    /// True, for a bonus that has been taken, hides the button.
    void SetActiveBtnWatch(bool isShowButton);

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void DoSomethingWhenClosePopup() override;

    void BuildReward(GameObject& window);
    void BuildWaysOn(GameObject& window);
    bool AcceptClick();
    void Leave(bool isContinue);
    void HideContinue();
    void StartNextAttempt();

    bool _isClickContinue = false;
    bool _isWatchVideo = false;
    /// The current level may be another by the time the popup has closed.
    int _numMapWon = 0;
    _TypeRewardedVideo _indexRewardedVideoPopupWin = _TypeRewardedVideo::PopupWin;

    Label* _textCoinPlayer = nullptr;
    GameObject* _btnWatchVideo = nullptr;
    GameObject* _spacer = nullptr;
    Label* _textNumCoin = nullptr;
    Label* _textButtonContinue = nullptr;
    Image* _imageButtonContinue = nullptr;

    _GameController* _gameController = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _DataGame* _dataGame = nullptr;
    _DataPreviosBuildGame* _dataPreviosBuildGame = nullptr;
    _AdsManager* _adsManager = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _IScaleButtonable* _scaleButton = nullptr;
    _IFadeable* _fadeTextButton = nullptr;
    _Attempt* _attempt = nullptr;
    SaveStore* _store = nullptr;
    Faults* _faults = nullptr;
};

}  // namespace inkpaw
