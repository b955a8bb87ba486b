#pragma once

#include "services/type_rewarded_video.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class Label;
class _AdsManager;
class _DataGame;
class _IFadeable;
class _IScaleButtonable;

/// Greets the day's second launch with a gift of coins, paid however it is closed. A video makes the gift larger.
class _PopupWelcomeBack : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupWelcomeBack& Build(GameObject& object);

    void SetDisable() override;
    void OnClickWatchVideo();
    void DoRewaredWatchVideo();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void DoSomethingWhenClosePopup() override;

    void HideLateButtons();
    /// Pays what is still missing of a gift of that size.
    void PayUpTo(int coins);

    bool _isWatchVideo = false;
    /// Since the popup was last opened.
    int _numCoinPaid = 0;
    _TypeRewardedVideo _indexArrRewardedVideo = _TypeRewardedVideo::VideoWelcomeBack;
    Transform* _btnWatchVideo = nullptr;
    Label* _textBtnClaim = nullptr;
    Image* _imageBtnClose = nullptr;

    _DataGame* _dataGame = nullptr;
    _AdsManager* _adsManager = nullptr;
    _IScaleButtonable* _scaleButton = nullptr;
    _IFadeable* _fadeButton = nullptr;
};

}  // namespace inkpaw
