#pragma once

#include <string>
#include <string_view>

#include "platform/base/event.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/graphic.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/popup_scaler.hpp"

/// The pieces that screens and popups are put together from. Lengths are canvas units, y upward; a position counts from
/// the centre of the parent. Each `Add…` makes a new last child.
namespace inkpaw::kit {

/// The colour of a button.
enum class Tint { Teal, Sun, Coral, Leaf, Plum, Grey };

/// Anchors for `Placement::Anchored`.
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};

inline constexpr Vector2 kIconButtonSize{136.0f, 136.0f};
inline constexpr Vector2 kLargeIconButtonSize{164.0f, 164.0f};
/// Still fits a window 860 wide at the height of its pulse.
inline constexpr Vector2 kTextButtonSize{600.0f, 156.0f};

/// How a button looks. `icon` names a picture ("ui/icon_play"); either it or `text` may be empty.
struct ButtonFace {
    Tint tint;
    std::string_view icon;
    std::string_view text{};
};

/// White with an ink outline, for titles and for whatever stands on colour.
TextStyle Outlined(float size);
/// Plain ink, for whatever stands on cream.
TextStyle Plain(float size);
const Picture& ButtonPicture(Assets& assets, Tint tint);

/// The picture at `scale` times its own size.
Image& AddPicture(GameObject& parent, std::string_view picture, Vector2 position, float scale = 1.0f);
/// The picture stretched over the placement; meant for nine-slice pictures.
Image& AddPlate(GameObject& parent, std::string_view picture, const Placement& placement);
/// A picture that covers the whole of its parent.
Image& AddBackdrop(GameObject& parent, std::string_view picture);
/// The text shrinks when it is wider than `width`.
Label& AddText(GameObject& parent, std::string text, const TextStyle& style, Vector2 position, float width);

/// Returns the button's plate, whose children are "Icon" and "Text". Fading the plate fades them too.
Image& AddButton(GameObject& parent, const char* name, const ButtonFace& face, const Placement& placement,
                 Action onClick);
/// The button "close", on the top right corner of a window.
Image& AddCloseButton(GameObject& window, Action onClick);
/// The player's coins, in the top left corner of `content`. With an action it is also the button "shop".
Label& AddCoinCounter(GameObject& content, Action onShop = {});

/// Makes `object` a popup's canvas with a dim panel and empty content. Add the popup's own component after it.
PopupFrame AddPopupFrame(GameObject& object, _TypePopup type);
/// A window with its title on a ribbon, which takes its top 110. It sits a little high, clear of the ad banner: up to
/// 1000 by 1400 it fits every screen, below the coin counter.
GameObject& AddWindow(GameObject& content, std::string title, Vector2 size);

}  // namespace inkpaw::kit
