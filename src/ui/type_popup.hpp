#pragma once

#include <cstdint>
#include <string_view>

namespace inkpaw {

/// The kinds of popup.
enum class _TypePopup : std::uint8_t {
    Null = 0,
    UI_OpenSceneMap1 = 1,
    UI_Win = 2,
    UI_Pause = 3,
    UI_Settings = 4,
    UI_SelectLevel = 5,
    UI_Spin = 6,
    UI_Shop = 7,
    UI_Skin = 8,
    UI_NoConnection = 9,
    UI_NotEnoughCoin = 10,
    UI_QuitGame = 11,
    UI_Rate = 12,
    UI_WelcomBack = 14,
    UI_AskShowHint = 15,
};

/// The value's name, as analytics reports it; empty when it has none.
std::string_view NameOf(_TypePopup type);

}  // namespace inkpaw
