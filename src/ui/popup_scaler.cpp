/*
 * Runs the opening and closing of a single popup. Activating the object starts the zoom and the
 * dimming in `OnEnable`; `SetDisable` plays them backwards, and the end of the fade hides the
 * object and reports to `_PopupController`. `_isClosing` covers the time between, when the popup
 * is still visible but must not react.
 */
#include "ui/popup_scaler.hpp"

#include "core/event_function_game_controller.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/graphic.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/ui_menu.hpp"

namespace inkpaw {

_PopupScaler::_PopupScaler(const PopupFrame& frame)
    : _typePopup(frame.type),
      _content(frame.content.transform()),
      _panel(frame.panel),
      _canvasGroup(frame.canvasGroup),
      _isMaxFadePanel(frame.isMaxFadePanel) {}

void _PopupScaler::Inject(Container& container) {
    _BasePopup::Inject(container);
    container.Fill(_uiMenu, _eventFunctionGame, _playSoundClick, _dataPureGame, _input, _tweens);
}

void _PopupScaler::OnCreate() {
    _BasePopup::OnCreate();
    _canvas = &gameObject().Get<Canvas>();
    // Both start at zero, where closing also leaves them, so the first opening looks like every
    // later one.
    _panel.color.a = 0.0f;
    _content.SetLocalScale(Vector3{0.0f});
    gameObject().SetActive(false);
}

void _PopupScaler::OnEnable() {
    const float dim = _isMaxFadePanel ? 1.0f : _popupController->valueFade();
    // Unscaled, as the popup may open while the time scale is 0.
    _panel.Fade(*_tweens, dim, _popupController->durationFade()).Unscaled();
    _canvas->sortingOrder = _popupController->indexSortOrderCanvas();
    _tweens->Scale(_content, Vector3{1.0f}, _popupController->durationScale()).Unscaled();
}

bool _PopupScaler::isOpen() const {
    return gameObject().activeSelf() && !_isClosing;
}

void _PopupScaler::SetDisable() {
    // A second request during the fade is dropped, so the completion below runs once for each
    // close.
    if (!isOpen()) return;
    _isClosing = true;
    SetBlockRaycast(false);
    _tweens->Scale(_content, Vector3{0.0f}, _popupController->durationScale()).Unscaled();
    // The end of this fade hides the popup, not the end of the zoom; a `durationFade` shorter than
    // `durationScale` cuts the zoom short.
    _panel.Fade(*_tweens, 0.0f, _popupController->durationFade()).Unscaled().OnComplete([this] {
        // Cleared first, because the instance is reused and would otherwise count as closing when
        // it is next opened.
        _isClosing = false;
        DoSomethingWhenClosePopup();
        DeregisterUpdate();
    });
}

void _PopupScaler::DoSomethingWhenClosePopup() {
    SetBlockRaycast(false);
    SetActivePopup(false);
    _popupController->DoDisablePopup(*this);
    if (_popupController->typeScene() == _TypeScene::MainMenu) _uiMenu->isClickButton = false;
}

void _PopupScaler::SetBlockRaycast(bool isActive) {
    // A closing popup stays blocked even if the one above it leaves and the stack tries to wake
    // it.
    _canvasGroup.blocksRaycasts = isActive && !_isClosing;
}

void _PopupScaler::SetActivePopup(bool isActive) {
    gameObject().SetActive(isActive);
}

void _PopupScaler::RegisterUpdate() {
    // A closing popup's guard still records the click that closed it.
    if (_isClosing) return;
    _isClickButton = false;
    if (auto* coins = gameObject().Find<_ISetTextCoinable>()) coins->SetTextCoin(_dataPureGame->getNumCoin());
    if (TakesFrameCalls()) _eventFunctionGame->RegisterUpdateableObject(*this);
}

void _PopupScaler::DeregisterUpdate() {
    if (TakesFrameCalls()) _eventFunctionGame->DeregisterUpdateableObject(*this);
}

void _PopupScaler::OnClickEscape() {
    if (!isOpen()) return;
    PlayClick();
    SetDisable();
}

void _PopupScaler::OnUpdate(float /*deltaTime*/) {
    // Closes without the click sound, unlike `OnClickEscape`.
    if (IsBackPressed()) SetDisable();
}

void _PopupScaler::PlayClick() const {
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
}

bool _PopupScaler::IsBackPressed() const {
    // The raycast flag keeps covered and closing popups from answering the key.
    return _input->backWentDown() && _canvasGroup.blocksRaycasts;
}

bool _PopupScaler::TakesFrameCalls() const {
    // These two are not registered here, so the back key does not reach them through `OnUpdate`.
    return _typePopup != _TypePopup::UI_Win && _typePopup != _TypePopup::UI_QuitGame;
}

}  // namespace inkpaw
