/*
 * Offers the sound switch, rating and feedback from one window. Rating is passed on to its own
 * popup, while feedback opens a mail link directly. The sound button is made in Build and set up
 * again whenever the popup is enabled.
 */
#include "ui/popups/popup_settings.hpp"

#include "platform/application.hpp"
#include "platform/inject/container.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_buttons.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupSettings& _PopupSettings::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Settings);
    auto& popup = object.Add<_PopupSettings>(frame);
    GameObject& window = kit::AddWindow(frame.content, "SETTINGS", {860, 820});
    // Kept so that OnEnable can find the button again. This one and the two below stand 195 apart,
    // at 165, -30 and -225.
    popup._btnSound = &_ButtonSoundSettings::AddTo(window, {{0, 165}, kit::kTextButtonSize}).gameObject();
    kit::AddButton(window, "rate", {kit::Tint::Sun, "ui/icon_star", "RATE US"}, {{0, -30}, kit::kTextButtonSize},
                   [&popup] { popup.OnClickRate(); });
    kit::AddButton(window, "feedback", {kit::Tint::Teal, "ui/icon_mail", "FEEDBACK"}, {{0, -225}, kit::kTextButtonSize},
                   [&popup] { popup.OnClickFeedback(); });
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupSettings::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_dataPreviosBuildGame, _dataGame, _application);
}

void _PopupSettings::OnCreate() {
    _PopupScaler::OnCreate();
    _rate.emplace(scene());
    // The helper needs the scene, and OnClickFeedback dereferences it without a check, so it has
    // to exist before the first click.
    _feedback.emplace(scene());
}

void _PopupSettings::OnEnable() {
    _PopupScaler::OnEnable();
    _btnSound->Get<_ButtonSoundSettings>().InitSpriteButton(false);
}

void _PopupSettings::OnClickRate() {
    _popupController->SetActivePopup(_TypePopup::UI_Rate);
}

void _PopupSettings::OnClickFeedback() {
    _application->OpenUrl(_feedback->MailLink(*_dataPreviosBuildGame));
}

}  // namespace inkpaw
