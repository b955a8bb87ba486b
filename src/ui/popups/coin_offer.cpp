/*
 * Puts shared pieces into a coin popup's window: a picture over rays, and a video button that runs
 * the caller's action and pays no coins itself.
 */
#include "ui/popups/coin_offer.hpp"

#include "platform/scene/game_object.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {

void AddShowpiece(GameObject& window, std::string_view picture, float y) {
    // Added first, so that the picture lies over the rays.
    kit::AddPicture(window, "ui/rays", {0, y}, 0.75f);
    kit::AddPicture(window, picture, {0, y});
}

Transform& AddCoinVideoButton(GameObject& window, float y, Action onClick) {
    GameObject& button =
        kit::AddButton(window, "video", {kit::Tint::Leaf, ""}, {{0, y}, kit::kTextButtonSize}, std::move(onClick))
            .gameObject();
    kit::AddPicture(button, "ui/icon_video", {-180, 7}, 1.15f);
    kit::AddText(button, "+" + std::to_string(kCoinsPerVideo), kit::Outlined(80), {0, 9}, 240);
    kit::AddPicture(button, "ui/coin", {180, 7});
    return button.transform();
}

}  // namespace inkpaw
