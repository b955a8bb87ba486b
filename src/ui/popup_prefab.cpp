/*
 * Names the function that builds each kind of popup. No popup is made here: `_PopupController`
 * keeps the result and runs a template when its kind is first opened.
 */
#include "ui/popup_prefab.hpp"

#include "ui/popups/popup_ask_show_hint.hpp"
#include "ui/popups/popup_no_connection.hpp"
#include "ui/popups/popup_not_enough_coin.hpp"
#include "ui/popups/popup_pause_game.hpp"
#include "ui/popups/popup_quit_game.hpp"
#include "ui/popups/popup_rate.hpp"
#include "ui/popups/popup_select_level.hpp"
#include "ui/popups/popup_settings.hpp"
#include "ui/popups/popup_shop.hpp"
#include "ui/popups/popup_skin.hpp"
#include "ui/popups/popup_spin.hpp"
#include "ui/popups/popup_welcome_back.hpp"
#include "ui/popups/popup_win.hpp"
#include "ui/popups/type_popup_open_map1.hpp"

namespace inkpaw {

// `_PopupController::Kinds` reads these members through pointers, so a member left unassigned here
// goes unnoticed until that kind is opened. Each `Build` has to fit `Template`, which the
// controller hands on to be instantiated with its dependencies injected.
_PopupPrefab _PopupPrefab::Standard() {
    _PopupPrefab prefabs;
    prefabs.prefab_OpenMap1 = _TypePopupOpenMap1::Build;
    prefabs.prefab_UI_Win = _PopupWin::Build;
    prefabs.prefab_UI_Pause = _PopupPauseGame::Build;
    prefabs.prefab_UI_Settings = _PopupSettings::Build;
    prefabs.prefab_UI_SelectLevel = _PopupSelectLevel::Build;
    prefabs.prefab_UI_Spin = _PopupSpin::Build;
    prefabs.prefab_UI_Shop = _PopupShop::Build;
    prefabs.prefab_UI_Skin = _PopupSkin::Build;
    prefabs.prefab_UI_Noconnect = _PopupNoConnection::Build;
    prefabs.prefab_UI_NotEnoughCoin = _PopupNotEnoughCoin::Build;
    prefabs.prefab_UI_QuitGame = _PopupQuitGame::Build;
    prefabs.prefab_UI_Rate = _PopupRate::Build;
    prefabs.prefab_UI_WelcomeBack = _PopupWelcomeBack::Build;
    prefabs._prefab_UI_AskShowHint = _PopupAskShowHint::Build;
    return prefabs;
}

}  // namespace inkpaw
