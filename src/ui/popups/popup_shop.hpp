/*
 * Declares the shop popup, which links one rewarded video to a coin payment and a visible counter.
 */
#pragma once

#include "services/type_rewarded_video.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class Label;
class _AdsManager;
class _DataGame;
class _IScaleButtonable;

/// Shows the player's coins, and offers more for a video.
class _PopupShop : public _PopupScaler, public _ISetTextCoinable {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupShop& Build(GameObject& object);

    // Overridden to end the button's scale effect before the base closes the popup.
    void SetDisable() override;
    void SetTextCoin(int numCoin) override;
    void OnClickBtnWatchVideo();
    void DoRewardedPlus200Coins();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    // Used both to register the reward and to ask for the video, so it must not change in between.
    _TypeRewardedVideo _indexRewardWatchVideo = _TypeRewardedVideo::VideoShop;
    Label* _textcoin = nullptr;
    // What the scale effect works on.
    Transform* _btnWatchVideo = nullptr;

    _AdsManager* _adsManager = nullptr;
    _DataGame* _dataGame = nullptr;
    _IScaleButtonable* _scaleButton = nullptr;
};

}  // namespace inkpaw
