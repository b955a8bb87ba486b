/*
 * Shows one level as open, won or locked, and starts it when clicked. `Build` makes a blank
 * button, `InitButton` gives it a level, and `SetSpriteButtonSelectMap` then draws its state. A
 * click on an open level goes straight to `DoWatchVideoSelectMap`; a locked one goes there through
 * a rewarded video and `UnlockByVideo`.
 */
#include "ui/popups/button_select_map.hpp"

#include <algorithm>

#include "core/attempt.hpp"
#include "core/game_installer.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/button.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/ui_in_game.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

bool Holds(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

_ButtonSelectMap& _ButtonSelectMap::Build(GameObject& page, const Placement& placement) {
    GameObject& object = kit::AddPlate(page, "ui/button_grey", placement).gameObject();
    auto& button = object.Add<_ButtonSelectMap>();
    object.Add<Button>("level", [&button] { button.OnClickSelectMap(); });
    // `FindParts` looks up the tick, the label and the video icon as children 0, 1 and 2, so they
    // have to be added in this order.
    kit::AddPicture(object, "ui/tick", placement.size / 2.0f - Vector2{20, 26}, 0.9f).gameObject().SetActive(false);
    kit::AddText(object, "", kit::Outlined(92), {0, 8}, placement.size.x - 60);
    kit::AddPicture(object, "ui/icon_video", {0, 7}, 1.1f).gameObject().SetActive(false);
    return button;
}

void _ButtonSelectMap::Choose(int index) {
    GameObject& unseen = _GameInstaller::InstantiateAutoInjectHandler(
        [index](GameObject& object) { object.Add<_ButtonSelectMap>()._indexMap = index; });
    unseen.Get<_ButtonSelectMap>().DoWatchVideoSelectMap();
    unseen.scene().Destroy(unseen);
}

void _ButtonSelectMap::Inject(Container& container) {
    container.Fill(_uiLoadScene, _uiInGame, _popupController, _dataGame, _dataPureGame, _playSoundClick, _eventFirebase,
                   _adsManager, _dataSelectMapByVideo, _attempt);
}

void _ButtonSelectMap::InitButton(int index) {
    // A negative index means not yet set. Later calls skip the setup and just release the click
    // guard.
    if (_indexMap < 0) {
        _indexMap = index;
        FindParts();
        gameObject().Get<Button>().name = "level-" + std::to_string(index);
        _imageButton->raycastTarget = true;
    }
    ClearClickGuard();
}

void _ButtonSelectMap::FindParts() {
    _imageButton = &gameObject().Get<Image>();
    _tick = &transform().GetChild(0).gameObject();
    _textNumMap = &transform().GetChild(1).gameObject().Get<Label>();
    _iconVideo = &transform().GetChild(2).gameObject();
}

void _ButtonSelectMap::SetSpriteButtonSelectMap(const LevelButtonSprites& sprites, int numMaxMap) {
    // With `numMaxMap` at 5 and no videos watched, indices 0 to 4 are open and ticked, 5 is open
    // without a tick and reads "6", and 6 shows the video icon.
    const bool isOpen = _indexMap <= numMaxMap || CheckIndexMapHadListOpenByVideo();
    _imageButton->sprite = sprites[isOpen ? 1 : 0];
    _textNumMap->text = isOpen ? std::to_string(_indexMap + 1) : "";
    _tick->SetActive(_indexMap < numMaxMap || CheckIndexMapWinInListOpenByVideo());
    _iconVideo->SetActive(!isOpen);
}

bool _ButtonSelectMap::CheckIndexMapHadListOpenByVideo() const {
    // Leaves out the level at `maxMapPlayer` itself unless it was opened by video, so callers test
    // that one separately.
    return _indexMap < _dataGame->maxMapPlayer() || Holds(_dataSelectMapByVideo->listMapOpenByVideo, _indexMap);
}

bool _ButtonSelectMap::CheckIndexMapWinInListOpenByVideo() const {
    return _indexMap >= _dataGame->maxMapPlayer() && Holds(_dataSelectMapByVideo->listMapWinByOpenVideo, _indexMap);
}

void _ButtonSelectMap::OnClickSelectMap() {
    // Indices count from 0, so `numMapInGame` is already one past the last level.
    if (_isClickButton || _indexMap >= _dataGame->numMapInGame) return;
    // Stays set after a level starts, so a quick tap on another button cannot start a second one;
    // `InitButton` or `ClearClickGuard` releases it.
    _isClickButton = true;
    if (_indexMap <= _dataGame->maxMapPlayer() || CheckIndexMapHadListOpenByVideo()) {
        DoWatchVideoSelectMap();
        return;
    }
    // Replaces the handler of the button clicked before. It captures this button, which therefore
    // has to outlive the video.
    _adsManager->arrRewardVideo()[_TypeRewardedVideo::VideoSelectMap] = [this] { UnlockByVideo(); };
    _adsManager->ShowVideoReward({}, ClearClickGuard, _TypeRewardedVideo::VideoSelectMap);
}

// A reward that comes after the player has moved on still opens the level, but does not drag them into it.
void _ButtonSelectMap::UnlockByVideo() {
    _dataGame->AddMapOpenByVideo(_indexMap);
    if (gameObject().FindInParents<_PopupScaler>()->isOpen()) DoWatchVideoSelectMap();
}

void _ButtonSelectMap::DoWatchVideoSelectMap() {
    _attempt->End();
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
    // Also sets the time scale back to 1 and lowers the bar, so the new level does not start
    // paused.
    _popupController->DoDisableAllPopup();
    _popupController->DoSetBodyTypeLine(true);
    // Chosen before the curtain action starts; the event below logs the same index, counted from
    // 0.
    _dataPureGame->SetNumMapCurrent(_indexMap);
    _uiLoadScene->RunActionSelectLevel();
    _eventFirebase->LogEventStartMap(_indexMap);
    _uiInGame->SetIsClickHint(false);
}

}  // namespace inkpaw
