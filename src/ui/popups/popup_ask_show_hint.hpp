/*
 * Declares the popup that offers a hint for a video; Build sets its widget pointers, and Inject
 * fills in the services before the popup uses them.
 */
#pragma once

#include "services/type_rewarded_video.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class _AdsManager;
class _CreateLineHint;
class _EventFirebase;
class _GameController;
class _IFadeable;
class _IScaleButtonable;
class _UI_InGame;
class _UiLoadScene;

/// Offers a player who seems stuck the level's hint for a video. The level runs on beneath it.
class _PopupAskShowHint : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupAskShowHint& Build(GameObject& object);

    void SetDisable() override;
    void OnClickWatchVideoShowhint();
    void DoShowHintWhenWatchVideo();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    // Names the reward's slot for both the registration and the request for a video, so the two
    // cannot drift apart.
    _TypeRewardedVideo _indexArrRewardedVideo = _TypeRewardedVideo::AskShowHint;
    Image* _imageBtnClose = nullptr;
    // Kept as a transform because its scale is what gets animated while the popup is open.
    Transform* _btnWatchVideo = nullptr;

    _IScaleButtonable* _scaleButton = nullptr;
    _IFadeable* _fadeButton = nullptr;
    _AdsManager* _adsManager = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _GameController* _gameController = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _UI_InGame* _uiInGame = nullptr;
};

}  // namespace inkpaw
