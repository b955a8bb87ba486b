#pragma once

#include <vector>

#include "platform/timing/tweens.hpp"
#include "ui/base_popup.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {

class CanvasGroup;
class _AdsManager;
class _DataGame;
class _DataPureGame;
class _EventFirebase;
class _GameController;
class _IPlaySoundClickable;
class _IScaleable;
class _MusicPlayer;
class _UiLoadScene;

/// The main menu. It starts the music, and handles one click at a time.
class _UiMenu : public _PopupUI {
public:
    static _UiMenu& Build(GameObject& object);

    /// The click guard; cleared when a popup closes over the menu, and when the menu comes back.
    bool isClickButton = false;

    /// Starts the highest level reached.
    void OnClickPlay();
    void OnClickSettings();
    void OnClickChooseMap();
    void OnClickShop();
    void OnClickSkin();

    void SetActiveListGameObjectMenuUI(bool isActive);
    void SetBlockRaycast(bool isActive);

private:
    void Inject(Container& container) override;
    void OnStart() override;

    GameObject& BuildButtons(GameObject& canvas);
    void Open(_TypePopup popup);
    void OpenWithClick(_TypePopup popup);

    Tween _scaleTapToPlay;
    std::vector<GameObject*> _listGameObjectMenuUI;
    Transform* _btnTapToPlay = nullptr;
    CanvasGroup* _canvasGroup = nullptr;

    _UiLoadScene* _uiLoadScene = nullptr;
    _IScaleable* _scale = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _DataGame* _dataGame = nullptr;
    _MusicPlayer* _musicPlayer = nullptr;
    _GameController* _gameController = nullptr;
    _AdsManager* _adsManager = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
};

}  // namespace inkpaw
