/*
 * Gives each popup kind the text of its enumerator, as a view of a string literal that stays valid
 * for the whole run.
 */
#include "ui/type_popup.hpp"

namespace inkpaw {

std::string_view NameOf(_TypePopup type) {
    switch (type) {
        case _TypePopup::Null: return "Null";
        case _TypePopup::UI_OpenSceneMap1: return "UI_OpenSceneMap1";
        case _TypePopup::UI_Win: return "UI_Win";
        case _TypePopup::UI_Pause: return "UI_Pause";
        case _TypePopup::UI_Settings: return "UI_Settings";
        case _TypePopup::UI_SelectLevel: return "UI_SelectLevel";
        case _TypePopup::UI_Spin: return "UI_Spin";
        case _TypePopup::UI_Shop: return "UI_Shop";
        case _TypePopup::UI_Skin: return "UI_Skin";
        case _TypePopup::UI_NoConnection: return "UI_NoConnection";
        case _TypePopup::UI_NotEnoughCoin: return "UI_NotEnoughCoin";
        case _TypePopup::UI_QuitGame: return "UI_QuitGame";
        case _TypePopup::UI_Rate: return "UI_Rate";
        case _TypePopup::UI_WelcomBack: return "UI_WelcomBack";
        case _TypePopup::UI_AskShowHint: return "UI_AskShowHint";
    }
    // Reached by a number without an enumerator, such as 13, which the enum skips. With no default
    // above, a compiler that checks switches can report a kind that was added without a name.
    return {};
}

}  // namespace inkpaw
