#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/play_state.hpp"
#include "platform/base/event.hpp"
#include "platform/base/handle.hpp"
#include "platform/scene/component.hpp"
#include "ui/popup_prefab.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {

class Input;
class Time;
class _DataGame;
class _EventFunctionGameController;
class _GameController;
class _IPlaySoundClickable;
class _ISetCanvasGrounpable;
class _ScalerCanvas;
class _UiLoadScene;

/// Owns every popup, made on first use, and stacks the open ones: only the top one takes touches and the back key.
/// Its creation is the game's first start-up step, so it comes first in the scene.
class _PopupController : public Component {
public:
    static _PopupController& Build(GameObject& object);

    _TypeScene typeScene() const { return _typeScene; }
    void SetTypeScene(_TypeScene type) { _typeScene = type; }

    /// Raised when the win popup opens.
    Event<>& resetOnClickHintEvent() { return _resetOnClickHintHandler; }
    /// True makes the drawn lines static, false dynamic.
    Event<bool>& setBodyTypeLineEvent() { return _setBodyTypeLineHandler; }
    /// What runs in game play when a popup opens, and when the last one closes.
    void setBarButtonInGamePlayUpHandler(Action handler) { _setBarButtonInGamePlayUpHandler = std::move(handler); }
    void setBarButtonInGamePlayDownHandler(Action handler) { _setBarButtonInGamePlayDownHandler = std::move(handler); }

    /// For the skin shop to run when it closes in game play; may be empty.
    const Action& setDefaultBarButtonWhenDisablePopupSkinHandler() const {
        return _setDefaultBarButtonWhenDisablePopupSkinHandler;
    }
    /// Keeps the first handler that it is given.
    void SetDefaultBarButtonWhenDisablePopupSkinHandler(Action handler);

    /// Seconds.
    float durationFade() const { return _durationFade; }
    float durationScale() const { return _durationScale; }
    /// The alpha of a popup's dim panel.
    float valueFade() const { return _valueFade; }
    float ratioCanvasScaler() const { return _ratioCanvasScaler; }
    /// Pixels.
    Vector2 sizeScreenDevice() const { return _sizeScreenDevice; }
    /// Half extents of the camera before its fit, in world units.
    Vector2 sizeCamDevice() const { return _sizeCamDevice; }
    /// The number of open popups.
    int indexSortOrderCanvas() const { return static_cast<int>(_listPopupShow.size()); }
    /// The kind opened last, which need not be the one on top; `Null` once none is open.
    _TypePopup typePopup() const { return _typePopup; }
    /// Bottom to top.
    std::vector<_TypePopup> openPopups() const;

    void SetActivePopup(_TypePopup type);
    /// Brings the top of the stack to the front.
    void SetActivePopup();
    void PushPopupInList(_ISetCanvasGrounpable& popup);
    GameObject& CreatePopupAutoInjectInSceneGamePlay(const Template& prefab);
    /// Takes a popup that has faded out off the stack, wherever in it that is.
    void DoDisablePopup(_ISetCanvasGrounpable& popup);
    void DoDisableAllPopup();
    /// Adds to what runs whenever the stack becomes empty.
    void SetActiveRaycastUiNonPopup(Action doSomething);

    void DoPauseGame(bool isPause);
    void DoSetBodyTypeLine(bool isStatic) const;
    void ClearEventWhenBackSceneHome();
    /// Offers a hint if the player is free to draw in a level that has none for free.
    void CheckConditionShowPopupAskShowHint(int numMap);

private:
    /// Where a kind's template and instance are kept.
    struct Kind {
        _TypePopup type;
        Template _PopupPrefab::*prefab;
        Handle<GameObject> _PopupController::*instance;
        bool hasFrameCallsAtOpen;
    };

    static std::span<const Kind> Kinds();
    static const Kind& KindOf(_TypePopup type);

    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;

    _ISetCanvasGrounpable& InstanceOf(const Kind& kind);

    Transform* _myTrf = nullptr;
    /// The last is in front.
    std::vector<_ISetCanvasGrounpable*> _listPopupShow;
    float _ratioCanvasScaler = 0.0f;
    Vector2 _sizeScreenDevice{};
    Vector2 _sizeCamDevice{};
    _TypePopup _typePopup = _TypePopup::Null;
    _TypeScene _typeScene = _TypeScene::MainMenu;
    bool _isDisableAllPopup = false;
    Event<> _activeRaycastUiNonPopupHandler;
    Event<> _resetOnClickHintHandler;
    Event<bool> _setBodyTypeLineHandler;
    Action _setDefaultBarButtonWhenDisablePopupSkinHandler;
    Action _setBarButtonInGamePlayUpHandler;
    Action _setBarButtonInGamePlayDownHandler;

    _PopupPrefab _popupPrefab;
    float _durationFade = 0.0f;
    float _durationScale = 0.0f;
    float _valueFade = 0.0f;

    Handle<GameObject> _popupOpenMap1;
    Handle<GameObject> _popupWin;
    Handle<GameObject> _popupPause;
    Handle<GameObject> _popupSettings;
    Handle<GameObject> _popupSelectLevel;
    Handle<GameObject> _popupSpin;
    Handle<GameObject> _popupShop;
    Handle<GameObject> _popupSkin;
    Handle<GameObject> _popupNoConnect;
    Handle<GameObject> _popupNotEnoughCoin;
    Handle<GameObject> _popupQuitGame;
    Handle<GameObject> _popupRate;
    Handle<GameObject> _popupWelcomeBack;
    Handle<GameObject> _popupAskShowHint;

    _ScalerCanvas* _scalerCanvas = nullptr;
    _EventFunctionGameController* _eventFunctionGame = nullptr;
    _DataGame* _dataGame = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _GameController* _gameController = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    Input* _input = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
