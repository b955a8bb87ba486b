#pragma once

#include "services/type_rewarded_video.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class _AdsManager;
class _DataGame;
class _IFadeable;
class _IScaleButtonable;

/// Answers a skin that is too dear with an offer of coins for a video, and closes when that video does.
class _PopupNotEnoughCoin : public _PopupScaler, public _IWatchVideoable {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupNotEnoughCoin& Build(GameObject& object);

    void SetDisable() override;
    void OnClickWatchVideo() override;
    void DoRewardWatchVideo();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    _TypeRewardedVideo _indexWatchVideoReward = _TypeRewardedVideo::VideoNotEnoughCoin;
    Image* _imageBtnClose = nullptr;
    Transform* _btnWatchVideo = nullptr;

    _AdsManager* _adsManager = nullptr;
    _DataGame* _dataGame = nullptr;
    _IFadeable* _fadeButton = nullptr;
    _IScaleButtonable* _scaleButton = nullptr;
};

}  // namespace inkpaw
