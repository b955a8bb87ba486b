#pragma once

#include "platform/scene/game_object.hpp"

namespace inkpaw {

/// One template for each kind of popup.
struct _PopupPrefab {
    Template prefab_OpenMap1;
    Template prefab_UI_Win;
    Template prefab_UI_Pause;
    Template prefab_UI_Settings;
    Template prefab_UI_SelectLevel;
    Template prefab_UI_Spin;
    Template prefab_UI_Shop;
    Template prefab_UI_Skin;
    Template prefab_UI_Noconnect;
    Template prefab_UI_NotEnoughCoin;
    Template prefab_UI_QuitGame;
    Template prefab_UI_Rate;
    Template prefab_UI_WelcomeBack;
    Template _prefab_UI_AskShowHint;

    /// The game's own popups.
    static _PopupPrefab Standard();
};

}  // namespace inkpaw
