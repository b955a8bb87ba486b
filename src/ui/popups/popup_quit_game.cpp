/*
 * Asks before the game is left: QUIT ends the application, while STAY closes through
 * OnClickEscape. Tick sends the back key down the same path as STAY, so both ways of declining
 * behave alike.
 */
#include "ui/popups/popup_quit_game.hpp"

#include "platform/application.hpp"
#include "platform/inject/container.hpp"
#include "ui/popup_controller.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

_PopupQuitGame& _PopupQuitGame::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_QuitGame);
    auto& popup = object.Add<_PopupQuitGame>(frame);
    GameObject& window = kit::AddWindow(frame.content, "LEAVING?", {860, 940});
    kit::AddPicture(window, "ui/cat_sad", {0, 140});
    kit::AddText(window, "Do you want to quit the game?", kit::Plain(54), {0, -135}, 740);
    // The two buttons are 340 wide and centred at -185 and 185, which leaves a gap of 30 between
    // them.
    kit::AddButton(window, "quit", {kit::Tint::Coral, {}, "QUIT"}, {{-185, -305}, {340, 156}},
                   [&popup] { popup.OnClickOkQuitGame(); });
    kit::AddButton(window, "close", {kit::Tint::Leaf, {}, "STAY"}, {{185, -305}, {340, 156}},
                   [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupQuitGame::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_application);
}

void _PopupQuitGame::OnClickOkQuitGame() {
    _application->Quit();
}

void _PopupQuitGame::Tick() {
    // The press counts here in the main menu scene alone; in another scene Tick leaves it be.
    if (IsBackPressed() && _popupController->typeScene() == _TypeScene::MainMenu) OnClickEscape();
}

}  // namespace inkpaw
