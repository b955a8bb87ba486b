/*
 * Declares the settings popup, whose helpers and data pointers are filled in stages: Build sets
 * the sound button, Inject the services, and OnCreate the helpers that need the scene.
 */
#pragma once

#include <optional>

#include "ui/feedback.hpp"
#include "ui/popup_scaler.hpp"
#include "ui/rate.hpp"

namespace inkpaw {

class Application;
class _DataGame;
class _DataPreviosBuildGame;

/// The menu's settings: the sound switch, rating and the feedback mail.
class _PopupSettings : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _PopupSettings& Build(GameObject& object);

    void OnClickRate();
    void OnClickFeedback();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    // Empty until OnCreate, like the one below.
    std::optional<_Rate> _rate;
    std::optional<_Feedback> _feedback;
    // The object that carries the _ButtonSoundSettings component.
    GameObject* _btnSound = nullptr;

    _DataPreviosBuildGame* _dataPreviosBuildGame = nullptr;
    _DataGame* _dataGame = nullptr;
    Application* _application = nullptr;
};

}  // namespace inkpaw
