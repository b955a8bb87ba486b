/*
 * Hands the popup controller's ratio to the popup's own CanvasScaler on creation, so Inject must
 * have filled _popupController by then.
 */
#include "ui/base_popup.hpp"

#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/popup_controller.hpp"

namespace inkpaw {

void _BasePopup::Inject(Container& container) {
    container.Fill(_popupController);
}

void _BasePopup::OnCreate() {
    ConfigCanvasScaler();
}

void _BasePopup::ConfigCanvasScaler() {
    gameObject().Get<CanvasScaler>().SetMatchWidthOrHeight(_popupController->ratioCanvasScaler());
}

}  // namespace inkpaw
