/*
 * Builds the offline notice, a window whose one button closes it; all other behaviour comes from
 * _PopupScaler.
 */
#include "ui/popups/popup_no_connection.hpp"

#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupNoConnection& _PopupNoConnection::Build(GameObject& object) {
    // The frame comes first, since the popup's constructor takes it.
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_NoConnection);
    auto& popup = object.Add<_PopupNoConnection>(frame);
    GameObject& window = kit::AddWindow(frame.content, "OFFLINE", {860, 940});
    kit::AddPicture(window, "ui/no_connection", {0, 170});
    kit::AddText(window, "Videos need the internet.\nConnect and try again!", kit::Plain(54), {0, -105}, 740);
    kit::AddButton(window, "close", {kit::Tint::Teal, {}, "OK"}, {{0, -305}, {380, 156}},
                   [&popup] { popup.OnClickEscape(); });
    return popup;
}

}  // namespace inkpaw
