/*
 * Builds the buttons, plates, texts and frames of screens and popups out of widget objects. Larger
 * pieces call smaller ones: AddWindow and AddCoinCounter lay plates and put text or pictures on
 * them, while AddCloseButton goes through AddButton, which leaves the face to AddIconAndText.
 * Nothing is kept here between calls; the new objects belong to the tree under the given parent,
 * and callers get references to the parts they may want to change later.
 */
#include "ui/widget_kit.hpp"

#include <algorithm>
#include <array>

#include "core/look.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"

namespace inkpaw::kit {
namespace {

/// A button's lower lip lifts the middle of its face.
constexpr float kFaceLift = 7.0f;
// Kept free at the left and right end of a button, in canvas units.
constexpr float kFacePadding = 36.0f;
/// Shares of a button's height.
constexpr float kIconShare = 0.58f;
constexpr float kTextShare = 0.42f;

// Shares of the text size, so outline and line height grow with the letters.
constexpr float kOutlineShare = 0.09f;
constexpr float kLineHeightShare = 1.4f;

/// Dims a pale screen to plum, where ink would turn it grey.
constexpr Color kDusk = Color::Hex(0x2A1548);
constexpr Vector2 kWindowPosition{0.0f, 10.0f};
constexpr Vector2 kRibbonSize{660.0f, 150.0f};
constexpr float kRibbonFoldWidth = 100.0f;
constexpr float kTitleLift = 14.0f;

// Lays out from the left edge: icon first, then text centred in what remains. On a 600 by 156
// button the text space starts at 36 - 300 = -264; an icon of 156 * 0.58 = 90.48 moves that to
// -173.52, and the text gets a width of 437.52 up to 264.
void AddIconAndText(GameObject& button, const ButtonFace& face, Vector2 size) {
    float textLeft = kFacePadding - size.x / 2.0f;
    if (!face.icon.empty()) {
        const float side = std::min(size.x, size.y) * kIconShare;
        // An icon without text stands in the middle of the button.
        const float x = face.text.empty() ? 0.0f : textLeft + side / 2.0f;
        AddWidget(button, "Icon", {{x, kFaceLift}, {side, side}})
            .Add<Image>(&button.assets().GetPicture(face.icon), Image::Fit::Contain);
        textLeft += side;
    }
    if (face.text.empty()) return;
    const float textRight = size.x / 2.0f - kFacePadding;
    AddText(button, std::string{face.text}, Outlined(size.y * kTextShare), {(textLeft + textRight) / 2.0f, kFaceLift},
            textRight - textLeft);
}

}  // namespace

TextStyle Outlined(float size) {
    return {.size = size, .color = kWhite, .outlineColor = palette::kInk, .outlineWidth = size * kOutlineShare};
}

TextStyle Plain(float size) {
    return {.size = size, .color = palette::kInk};
}

const Picture& ButtonPicture(Assets& assets, Tint tint) {
    // In the order of Tint, whose value is the index: a new tint needs its picture at the same
    // place, and at() throws when the list is too short.
    constexpr std::array kNames{"ui/button_teal", "ui/button_sun",  "ui/button_coral",
                                "ui/button_leaf", "ui/button_plum", "ui/button_grey"};
    return assets.GetPicture(kNames.at(static_cast<std::size_t>(tint)));
}

Image& AddPicture(GameObject& parent, std::string_view picture, Vector2 position, float scale) {
    const Picture& sprite = parent.assets().GetPicture(picture);
    return AddWidget(parent, "Picture", {position, sprite.size * scale}).Add<Image>(&sprite, Image::Fit::Contain);
}

Image& AddPlate(GameObject& parent, std::string_view picture, const Placement& placement) {
    return AddWidget(parent, "Plate", placement).Add<Image>(&parent.assets().GetPicture(picture));
}

Image& AddBackdrop(GameObject& parent, std::string_view picture) {
    return AddWidget(parent, "Backdrop", Placement::Fill())
        .Add<Image>(&parent.assets().GetPicture(picture), Image::Fit::Cover);
}

Label& AddText(GameObject& parent, std::string text, const TextStyle& style, Vector2 position, float width) {
    // An empty text still counts as one line. At size 60 a line is 84 high, so two lines make 168.
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    return AddWidget(parent, "Text", {position, {width, style.size * kLineHeightShare * lines}})
        .Add<Label>(std::move(text), style);
}

Image& AddButton(GameObject& parent, const char* name, const ButtonFace& face, const Placement& placement,
                 Action onClick) {
    GameObject& button = AddWidget(parent, name, placement);
    auto& plate = button.Add<Image>(&ButtonPicture(parent.assets(), face.tint));
    plate.raycastTarget = true;
    button.Add<Button>(name, std::move(onClick));
    // The face is measured from the placement's size, so a button needs its real size there; a
    // width under 72 leaves no room for text.
    AddIconAndText(button, face, placement.size);
    return plate;
}

Image& AddCloseButton(GameObject& window, Action onClick) {
    return AddButton(window, "close", {Tint::Coral, "ui/icon_close"},
                     Placement::Anchored(kTopRight, {-30, -30}, {116, 120}), std::move(onClick));
}

Label& AddCoinCounter(GameObject& content, Action onShop) {
    Image& pill = AddPlate(content, "ui/pill", Placement::Anchored(kTopLeft, {230, -104}, {340, 96}));
    GameObject& counter = pill.gameObject();
    AddPicture(counter, "ui/coin", {-140, 0}, 1.25f);
    // Without an action the counter takes no clicks, and its number may use the space where the
    // plus would stand.
    if (!onShop) return AddText(counter, "0", Plain(60), {30, 2}, 210);

    pill.raycastTarget = true;
    counter.Add<Button>("shop", std::move(onShop));
    // The plus reaches from 98 to 202, which is 32 beyond the pill's edge at 170, so it is made a
    // raycast target of its own. The number is moved and narrowed to end at 90, before the plus
    // begins.
    Image& plus = AddPlate(counter, "ui/button_leaf", {{150, 0}, {104, 110}});
    plus.raycastTarget = true;
    AddPicture(plus.gameObject(), "ui/icon_plus", {0, kFaceLift}, 0.75f);
    return AddText(counter, "0", Plain(60), {8, 2}, 164);
}

PopupFrame AddPopupFrame(GameObject& object, _TypePopup type) {
    object.name = NameOf(type);
    AddCanvas(object, canvas_order::kScreen + 1);
    auto& panel = AddWidget(object, "Panel", Placement::Fill()).Add<Image>();
    panel.color = kDusk;
    panel.raycastTarget = true;
    // The CanvasGroup goes on the content alone, so the dim panel beside it is not part of the
    // group.
    GameObject& content = AddWidget(object, "Content", Placement::Fill());
    return {type, content, panel, content.Add<CanvasGroup>()};
}

GameObject& AddWindow(GameObject& content, std::string title, Vector2 size) {
    GameObject& window = AddPlate(content, "ui/panel", {kWindowPosition, size}).gameObject();
    GameObject& ribbon = AddPlate(window, "ui/banner", Placement::Anchored(kTop, {0, -18}, kRibbonSize)).gameObject();
    // The folds at both ends carry no text: 660 - 2 * 100 leaves 460 for the title.
    AddText(ribbon, std::move(title), Outlined(68), {0, kTitleLift}, kRibbonSize.x - 2.0f * kRibbonFoldWidth);
    return window;
}

}  // namespace inkpaw::kit
