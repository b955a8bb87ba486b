#pragma once

#include "ui/base_popup.hpp"
#include "ui/popup_interfaces.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {

class Canvas;
class CanvasGroup;
class Image;
class Input;
class Tweens;
class _DataPureGame;
class _EventFunctionGameController;
class _IPlaySoundClickable;
class _UiMenu;

/// The parts that every popup's template has; `kit::AddPopupFrame` makes them.
struct PopupFrame {
    _TypePopup type;
    /// As large as the screen, and parent of everything that zooms in and out.
    GameObject& content;
    /// Dims what lies behind, and swallows touches for as long as the popup is seen.
    Image& panel;
    /// Decides whether the content takes touches.
    CanvasGroup& canvasGroup;
    bool isMaxFadePanel = false;
};

/// The life of a popup: hidden when made, zoomed in when opened, zoomed out and taken off the stack when closed.
/// The one on top closes on the back key. A subclass that overrides a hook calls the one here too.
class _PopupScaler : public _BasePopup, public _ISetCanvasGrounpable {
public:
    explicit _PopupScaler(const PopupFrame& frame);

    /// Shown, and not yet closing.
    bool isOpen() const;

    /// Starts to close. Like `OnClickEscape`, it does nothing unless the popup is open.
    void SetDisable() override;
    void SetBlockRaycast(bool isActive) override;
    void SetActivePopup(bool isActive) override;
    void RegisterUpdate() override;
    void DeregisterUpdate() override;
    void OnClickEscape() override;
    void OnUpdate(float deltaTime) override;

protected:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    /// Runs once for each close, when the popup has faded out.
    virtual void DoSomethingWhenClosePopup();

    void PlayClick() const;
    /// The back key went down in this frame, and this popup takes touches.
    bool IsBackPressed() const;

    Canvas* _canvas = nullptr;
    /// The click guard of the popup's buttons; cleared whenever it comes on top.
    bool _isClickButton = false;
    _TypePopup _typePopup;
    Transform& _content;
    Image& _panel;
    CanvasGroup& _canvasGroup;
    bool _isMaxFadePanel;

    _UiMenu* _uiMenu = nullptr;
    _EventFunctionGameController* _eventFunctionGame = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    Input* _input = nullptr;
    Tweens* _tweens = nullptr;

private:
    bool TakesFrameCalls() const;

    bool _isClosing = false;
};

}  // namespace inkpaw
