/*
 * Asks whether to trade a video for the level's hint, and restarts the level with that hint once
 * the video pays. OnCreate leaves the reward with the ads manager, a press on the button starts
 * the video, and the manager calls the reward back. _isClickButton blocks further presses while a
 * video or a replay is under way.
 */
#include "ui/popups/popup_ask_show_hint.hpp"

#include "core/game_controller.hpp"
#include "core/ui_load_scene.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "platform/inject/container.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "ui/bought_hint.hpp"
#include "ui/button_effects.hpp"
#include "ui/popup_controller.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupAskShowHint& _PopupAskShowHint::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_AskShowHint);
    auto& popup = object.Add<_PopupAskShowHint>(frame);
    GameObject& window = kit::AddWindow(frame.content, "NEED A HINT?", {860, 1020});
    kit::AddPicture(window, "ui/bulb", {0, 185});
    kit::AddText(window, "Watch a short video\nto see what to draw.", kit::Plain(54), {0, -115}, 740);
    popup._btnWatchVideo =
        &kit::AddButton(window, "video", {kit::Tint::Plum, "ui/icon_video", "SHOW HINT"},
                        {{0, -330}, kit::kTextButtonSize}, [&popup] { popup.OnClickWatchVideoShowhint(); })
             .transform();
    popup._imageBtnClose = &kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupAskShowHint::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_scaleButton, _fadeButton, _adsManager, _eventFirebase, _uiLoadScene, _gameController,
                   _createLineHint, _uiInGame);
}

void _PopupAskShowHint::OnCreate() {
    _PopupScaler::OnCreate();
    // Stored under the same index that OnClickWatchVideoShowhint passes on, which ties the video
    // to this reward.
    _adsManager->arrRewardVideo()[_indexArrRewardedVideo] = [this] { DoShowHintWhenWatchVideo(); };
    _fadeButton->SetDefaultFadeButtonRawImage(*_imageBtnClose);
}

void _PopupAskShowHint::OnEnable() {
    _PopupScaler::OnEnable();
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, true);
    _fadeButton->DoFadeButtonRawImage(*_imageBtnClose);
}

void _PopupAskShowHint::SetDisable() {
    _PopupScaler::SetDisable();
    _scaleButton->PlayTweenScaleButton(*_btnWatchVideo, false);
    _fadeButton->SetDefaultFadeButtonRawImage(*_imageBtnClose);
    // Lets the button answer again the next time the popup opens.
    _isClickButton = false;
}

void _PopupAskShowHint::OnClickWatchVideoShowhint() {
    if (_isClickButton) return;
    _isClickButton = true;
    PlayClick();
    // A video that does not pay can be asked for again.
    _adsManager->ShowVideoReward(
        {}, [this] { _isClickButton = false; }, _indexArrRewardedVideo);
}

void _PopupAskShowHint::DoShowHintWhenWatchVideo() {
    OnClickEscape();
    // On a refusal no hint is logged and no replay starts.
    if (!_uiInGame->MakeWayForHint()) return;
    // Set after the close, because SetDisable clears the flag. It then stays up until
    // ReplayWithHint calls back.
    _isClickButton = true;
    _eventFirebase->LogEventWatchHintInMap();
    ReplayWithHint(*_uiLoadScene, *_gameController, *_createLineHint, [this] { _isClickButton = false; });
}

}  // namespace inkpaw
