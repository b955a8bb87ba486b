#include "ui/popup_prefab.hpp"

#include "ui/popups/popup_ask_show_hint.hpp"
#include "ui/popups/popup_no_connection.hpp"
#include "ui/popups/popup_pause_game.hpp"
#include "ui/popups/popup_quit_game.hpp"
#include "ui/popups/popup_settings.hpp"
#include "ui/popups/popup_win.hpp"

namespace inkpaw {

_PopupPrefab _PopupPrefab::Standard() {
    _PopupPrefab prefabs;
    prefabs.prefab_UI_Win = _PopupWin::Build;
    prefabs.prefab_UI_Pause = _PopupPauseGame::Build;
    prefabs.prefab_UI_Settings = _PopupSettings::Build;
    prefabs.prefab_UI_Noconnect = _PopupNoConnection::Build;
    prefabs.prefab_UI_QuitGame = _PopupQuitGame::Build;
    prefabs._prefab_UI_AskShowHint = _PopupAskShowHint::Build;
    return prefabs;
}

}  // namespace inkpaw
