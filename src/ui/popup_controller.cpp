/*
 * Opens and closes the game's popups as a stack. Opening a kind silences the popup on top, finds
 * or makes the instance, pushes it and then shows it. A closing popup fades out first and then
 * reports back through `DoDisablePopup`, which wakes the one below or, when the stack is empty,
 * gives the screen back to the game. `DoDisableAllPopup` empties the stack at once and lets the
 * fades finish on their own. `Inject` has to run before `OnCreate`, which uses the injected
 * services.
 */
#include "ui/popup_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/event_function_game_controller.hpp"
#include "core/game_controller.hpp"
#include "core/game_installer.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "platform/base/log.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/time.hpp"
#include "ui/popup_interfaces.hpp"
#include "ui/scaler_canvas.hpp"
#include "ui/sound_player.hpp"

namespace inkpaw {

_PopupController& _PopupController::Build(GameObject& object) {
    object.name = "PopupController";
    const Config settings = object.assets().settings()["popups"];
    auto& controller = object.Add<_PopupController>();
    controller._popupPrefab = _PopupPrefab::Standard();
    controller._durationFade = settings["durationFade"].AsFloat();
    controller._durationScale = settings["durationScale"].AsFloat();
    controller._valueFade = settings["valueFade"].AsFloat();
    return controller;
}

std::span<const _PopupController::Kind> _PopupController::Kinds() {
    using enum _TypePopup;
    using Prefab = _PopupPrefab;
    using Self = _PopupController;
    // One row ties a kind to its template and its instance through member pointers, so opening a
    // popup needs no switch. A new kind needs a row here, a template in `_PopupPrefab` and a
    // handle in this class. The table is static because callers keep spans and references into it.
    static constexpr Kind kKinds[] = {
        {UI_OpenSceneMap1, &Prefab::prefab_OpenMap1, &Self::_popupOpenMap1, false},
        {UI_Win, &Prefab::prefab_UI_Win, &Self::_popupWin, false},
        {UI_Pause, &Prefab::prefab_UI_Pause, &Self::_popupPause, true},
        {UI_Settings, &Prefab::prefab_UI_Settings, &Self::_popupSettings, true},
        {UI_SelectLevel, &Prefab::prefab_UI_SelectLevel, &Self::_popupSelectLevel, true},
        {UI_Spin, &Prefab::prefab_UI_Spin, &Self::_popupSpin, true},
        {UI_Shop, &Prefab::prefab_UI_Shop, &Self::_popupShop, true},
        {UI_Skin, &Prefab::prefab_UI_Skin, &Self::_popupSkin, true},
        {UI_NoConnection, &Prefab::prefab_UI_Noconnect, &Self::_popupNoConnect, true},
        {UI_NotEnoughCoin, &Prefab::prefab_UI_NotEnoughCoin, &Self::_popupNotEnoughCoin, true},
        {UI_QuitGame, &Prefab::prefab_UI_QuitGame, &Self::_popupQuitGame, false},
        {UI_Rate, &Prefab::prefab_UI_Rate, &Self::_popupRate, true},
        {UI_WelcomBack, &Prefab::prefab_UI_WelcomeBack, &Self::_popupWelcomeBack, true},
        {UI_AskShowHint, &Prefab::_prefab_UI_AskShowHint, &Self::_popupAskShowHint, true},
    };
    return kKinds;
}

const _PopupController::Kind& _PopupController::KindOf(_TypePopup type) {
    const auto kinds = Kinds();
    const auto found = std::ranges::find(kinds, type, &Kind::type);
    // A type without a row, such as `Null`, ends here.
    if (found == kinds.end()) throw std::runtime_error("Error SetActive Popup");
    return *found;
}

void _PopupController::Inject(Container& container) {
    container.Fill(_scalerCanvas, _eventFunctionGame, _dataGame, _playSoundClick, _gameController, _uiLoadScene, _input,
                   _time);
}

void _PopupController::OnCreate() {
    _input->multiTouchEnabled = false;
    _dataGame->InitData();
    _myTrf = &transform();
    _ratioCanvasScaler = _scalerCanvas->GetRatioWidthPerHeight();
    _sizeScreenDevice = _scalerCanvas->GetSizeScreenDevice();
    _sizeCamDevice = _scalerCanvas->GetSizeCamDevice();
}

void _PopupController::OnStart() {
    if (_dataGame->isOpenPopupWelcomeBack()) SetActivePopup(_TypePopup::UI_WelcomBack);
}

void _PopupController::SetDefaultBarButtonWhenDisablePopupSkinHandler(Action handler) {
    // Only a stored handler that is not empty blocks later ones, so passing an empty one leaves
    // the place free.
    if (_setDefaultBarButtonWhenDisablePopupSkinHandler) return;
    _setDefaultBarButtonWhenDisablePopupSkinHandler = std::move(handler);
}

std::vector<_TypePopup> _PopupController::openPopups() const {
    std::vector<_TypePopup> types;
    for (const _ISetCanvasGrounpable* popup : _listPopupShow) {
        for (const Kind& kind : Kinds()) {
            const Handle<GameObject>& instance = this->*kind.instance;
            // Kinds that have not been opened yet have no instance and are skipped. The rest are
            // matched by the same interface pointer that the stack holds.
            if (instance && instance->Find<_ISetCanvasGrounpable>() == popup) types.push_back(kind.type);
        }
    }
    return types;
}

void _PopupController::SetActivePopup(_TypePopup type) {
    // The old top loses touches and frame calls first, so that one press of the back key cannot
    // close two popups. If the requested popup is itself on top, the push below is skipped and the
    // final `SetActivePopup()` wakes it again.
    if (!_listPopupShow.empty()) {
        _listPopupShow.back()->SetBlockRaycast(false);
        _listPopupShow.back()->DeregisterUpdate();
    }
    const Kind& kind = KindOf(type);
    _ISetCanvasGrounpable& popup = InstanceOf(kind);
    const bool isWin = type == _TypePopup::UI_Win;
    if (isWin) _resetOnClickHintHandler();
    if (kind.hasFrameCallsAtOpen) _eventFunctionGame->RegisterUpdateableObject(popup);
    // Has to come before the popup is shown: `_PopupScaler::OnEnable` takes the stack size as its
    // sorting order. The first popup gets 1 and one opened over it gets 2, which draws it in
    // front.
    PushPopupInList(popup);
    if (isWin) _playSoundClick->PlaySound(_TypeSounds::GameWin, 1.0f);
    // Ends the state that `DoDisableAllPopup` left behind, so popups report their closing again.
    _isDisableAllPopup = false;
    _typePopup = type;
    SetActivePopup();
}

void _PopupController::SetActivePopup() {
    if (_listPopupShow.empty()) return;
    _ISetCanvasGrounpable& top = *_listPopupShow.back();
    top.SetBlockRaycast(true);
    top.SetActivePopup(true);
    top.RegisterUpdate();
    if (_typeScene == _TypeScene::GamePlay) RunIfSet(_setBarButtonInGamePlayUpHandler);
}

_ISetCanvasGrounpable& _PopupController::InstanceOf(const Kind& kind) {
    Handle<GameObject>& instance = this->*kind.instance;
    // Made once and reused for every later opening, so whatever a popup changes in itself is still
    // there next time.
    if (!instance) instance = CreatePopupAutoInjectInSceneGamePlay(_popupPrefab.*kind.prefab);
    return instance->Get<_ISetCanvasGrounpable>();
}

GameObject& _PopupController::CreatePopupAutoInjectInSceneGamePlay(const Template& prefab) {
    GameObject& popup = _GameInstaller::InstantiateAutoInjectHandler(prefab);
    popup.transform().SetParent(_myTrf);
    return popup;
}

void _PopupController::PushPopupInList(_ISetCanvasGrounpable& popup) {
    // Compares with the top only; a popup further down is pushed a second time, and
    // `DoDisablePopup` then erases both entries.
    if (!_listPopupShow.empty() && _listPopupShow.back() == &popup) {
        Log::Info("popup exist in list");
        return;
    }
    _listPopupShow.push_back(&popup);
}

void _PopupController::DoDisablePopup(_ISetCanvasGrounpable& popup) {
    // After `DoDisableAllPopup` the popups still finish their fades and call this. The stack is
    // already empty and the game already running again, so those late calls must not run the
    // handlers twice.
    if (_isDisableAllPopup || _listPopupShow.empty()) return;
    // Read before the erase, since afterwards the back is a different popup.
    const bool wasOnTop = _listPopupShow.back() == &popup;
    std::erase(_listPopupShow, &popup);
    if (_listPopupShow.empty()) {
        _activeRaycastUiNonPopupHandler();
        // After a win the bar stays up until the curtain has left.
        const bool lowersBar = _typeScene == _TypeScene::GamePlay && _typePopup != _TypePopup::UI_Win;
        if (lowersBar) RunIfSet(_setBarButtonInGamePlayDownHandler);
        // Reset after the test for a win above, which still needs the kind opened last.
        _typePopup = _TypePopup::Null;
        // Closing the last popup always sets the game running, whoever paused it.
        DoPauseGame(false);
    } else if (wasOnTop) {
        // With settings open over pause, closing settings wakes pause, while `_typePopup` stays at
        // settings. A popup closed from underneath changes nothing for the top one.
        _listPopupShow.back()->SetBlockRaycast(true);
        _listPopupShow.back()->RegisterUpdate();
    }
}

void _PopupController::DoDisableAllPopup() {
    _isDisableAllPopup = true;
    while (!_listPopupShow.empty()) {
        _ISetCanvasGrounpable& top = *_listPopupShow.back();
        // Popped before it is told to close, so the stack shrinks on each pass even if the popup
        // is already closing and ignores the call.
        _listPopupShow.pop_back();
        top.OnClickEscape();
        // The next popup lost its frame calls when it was covered; it gets them back before its
        // own close, whose fade ends by deregistering them.
        if (!_listPopupShow.empty()) _listPopupShow.back()->RegisterUpdate();
    }
    _typePopup = _TypePopup::Null;
    _activeRaycastUiNonPopupHandler();
    DoPauseGame(false);
    RunIfSet(_setBarButtonInGamePlayDownHandler);
}

void _PopupController::SetActiveRaycastUiNonPopup(Action doSomething) {
    // This class never removes these handlers, so what they capture has to live as long as the
    // controller.
    _activeRaycastUiNonPopupHandler.Add(std::move(doSomething));
}

void _PopupController::DoPauseGame(bool isPause) {
    // A scale of 0 stops scaled time only; the popups' own tweens run unscaled and still move
    // during a pause.
    _time->timeScale = isPause ? 0.0f : 1.0f;
}

void _PopupController::DoSetBodyTypeLine(bool isStatic) const {
    _setBodyTypeLineHandler(isStatic);
}

void _PopupController::ClearEventWhenBackSceneHome() {
    // Drops the line handlers only; the other events keep theirs.
    _setBodyTypeLineHandler.Clear();
}

void _PopupController::CheckConditionShowPopupAskShowHint(int numMap) {
    const bool isPlaying = _typeScene == _TypeScene::GamePlay && !_uiLoadScene->isRunning() &&
                           _gameController->statePlayGame == _StatePlayGame::EnableDraw;
    // `_typePopup` returns to `Null` only after the last popup has faded out, so the offer does
    // not cut into a popup that is closing by itself.
    if (isPlaying && !HasFreeHint(numMap) && _typePopup == _TypePopup::Null) SetActivePopup(_TypePopup::UI_AskShowHint);
}

}  // namespace inkpaw
