/*
 * Shows the skins as one long list in four sections, with a tab for each that scrolls to it. Build
 * creates the cards from the shop's data and notes the scroll offset of each section. Opening the
 * popup refreshes the cards and attaches their listeners, and closing it takes them off again.
 * Tabs and scrolling both end in SetSpriteButtonSelectTypeSkin, with _isScrolling keeping the two
 * apart while a tab's tween runs.
 */
#include "ui/popups/popup_skin.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/singleton.hpp"
#include "data/data_pure_game.hpp"
#include "data/set_default_data_skin.hpp"
#include "drawing/line_view.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "ui/popup_controller.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

// Ties a skin type to its section and its tab.
struct Category {
    _TypeSkin type;
    const char* heading;
    const char* icon;
    const char* tabName;
    /// An item's button is named by this and its index.
    const char* itemName;
};

// The order counts: a place in this array is also the index of the tab, of its scroll offset and
// of its highlight.
constexpr std::array kCategories{
    Category{_TypeSkin::Hats, "HATS", "ui/icon_hat", "tab-hats", "hat-"},
    Category{_TypeSkin::Clothes, "CLOTHES", "ui/icon_skin", "tab-clothes", "clothes-"},
    Category{_TypeSkin::Themes, "FILLS", "ui/icon_fill", "tab-themes", "theme-"},
    Category{_TypeSkin::Traces, "TRACES", "ui/icon_trace", "tab-traces", "trace-"},
};

constexpr float kViewY = -102.0f;
constexpr Vector2 kViewSize{900.0f, 1052.0f};
constexpr std::size_t kColumns = 4;
// Leaves a gap of 12 between neighbouring cards.
constexpr Vector2 kCardPitch = _ElementSkin::kCardSize + 12.0f;
constexpr float kHeadingHeight = 88.0f;

// Centres the four columns on 0, at -1.5, -0.5, 0.5 and 1.5 times the pitch. The tabs use it too,
// so there is one column for each category.
float ColumnX(std::size_t column) {
    return kCardPitch.x * (static_cast<float>(column) - static_cast<float>(kColumns - 1) / 2.0f);
}

float SectionHeight(std::size_t numItems) {
    // Rounds up: five items take two rows. Without items the section is just its heading.
    const std::size_t rows = (numItems + kColumns - 1) / kColumns;
    return kHeadingHeight + kCardPitch.y * static_cast<float>(rows);
}

/// `top` is the distance from the top of `list` down to the section's heading.
std::vector<_ElementSkin*> BuildSection(GameObject& list, const Category& category, std::span<_DataElementSkin> data,
                                        float top) {
    GameObject& heading =
        AddWidget(list, "Heading", Placement::Anchored(kit::kTop, {0, -top - kHeadingHeight / 2}, {}));
    kit::AddText(heading, category.heading, kit::Plain(56), {}, 280);
    for (const float x : {-295.0f, 295.0f}) kit::AddPlate(heading, "ui/rule", {{x, 0}, {290, 12}});

    std::vector<_ElementSkin*> items;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::size_t row = i / kColumns;
        // The half row leads to the middle of the card, since cards are placed by their centre.
        // Depth grows downwards and is therefore negated below.
        const float depth = top + kHeadingHeight + kCardPitch.y * (static_cast<float>(row) + 0.5f);
        GameObject& card = AddWidget(
            list, "Item", Placement::Anchored(kit::kTop, {ColumnX(i % kColumns), -depth}, _ElementSkin::kCardSize));
        // The index is stored in eight bits, so a section can tell apart 256 items at most.
        items.push_back(&_ElementSkin::Build(card, category.itemName + std::to_string(i), category.type,
                                             static_cast<std::uint8_t>(i), data[i]));
    }
    return items;
}

}  // namespace

_PopupSkin& _PopupSkin::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_Skin);
    auto& popup = object.Add<_PopupSkin>(frame);
    Assets& assets = object.assets();
    popup._sprites = {&kit::ButtonPicture(assets, kit::Tint::Teal), &kit::ButtonPicture(assets, kit::Tint::Leaf),
                      &assets.GetPicture("ui/coin"), &assets.GetPicture("ui/tick")};
    popup._spritesButtonSellectSkin = {&kit::ButtonPicture(assets, kit::Tint::Grey),
                                       &kit::ButtonPicture(assets, kit::Tint::Plum)};
    popup._textCoin = &kit::AddCoinCounter(frame.content, [&popup] { popup.OnClickGoToPopupShop(); });

    GameObject& window = kit::AddWindow(frame.content, "SKINS", {1000, 1400});
    popup.BuildTabs(window);
    popup.BuildList(window);
    kit::AddCloseButton(window, [&popup] { popup.OnClickEscape(); });
    return popup;
}

void _PopupSkin::BuildTabs(GameObject& window) {
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // The captured index leads OnClickMoveSkin to the matching entry of _listValueScrollY.
        _listButtonSelectSkin.push_back(&kit::AddButton(window, kCategories[i].tabName,
                                                        {kit::Tint::Grey, kCategories[i].icon},
                                                        {{ColumnX(i), 512}, {_ElementSkin::kCardSize.x, 132}},
                                                        [this, i] { OnClickMoveSkin(static_cast<int>(i)); }));
    }
}

void _PopupSkin::BuildList(GameObject& window) {
    GameObject& view = AddWidget(window, "List", {{0, kViewY}, kViewSize});
    auto& list = AddWidget(view, "Items", {}).Get<RectTransform>();
    view.Add<ScrollView>(list, ScrollView::Axis::Vertical).onValueChanged.Add([this](Vector2) {
        ShowCategoryInView();
    });
    _contentScroll = &list.transform();
    for (const float side : {-0.5f, 0.5f}) {
        kit::AddPlate(window, "ui/rule", {{0, kViewY + side * kViewSize.y}, {kViewSize.x + 12, 12}});
    }

    auto& shop = _Singleton<SetDefaultDataSkin>::Instance(scene());
    std::vector<float> tops;
    float height = 0.0f;
    for (const Category& category : kCategories) {
        // Noted before the section's height is added, so it is the distance from the top of the
        // list to this section's heading.
        tops.push_back(height);
        ItemsOf(category.type) = BuildSection(list.gameObject(), category, shop.items(category.type), height);
        height += SectionHeight(shop.items(category.type).size());
    }
    // Half of what the list has over the view. For a list taller than the view, its top shows at
    // -slack and its bottom at slack.
    const float slack = (height - kViewSize.y) / 2.0f;
    // The offset that brings a heading to the top of the view, held back at the end of the list.
    // With a height of 3000, slack is 974: tops of 0, 700 and 2400 give -974, -274 and, instead of
    // 1426, 974.
    for (const float top : tops) _listValueScrollY.push_back(static_cast<int>(std::min(top - slack, slack)));
    list.SetSizeDelta({kViewSize.x, height});
    list.SetAnchoredPosition({0.0f, -slack});
}

std::vector<_ElementSkin*>& _PopupSkin::ItemsOf(_TypeSkin type) {
    switch (type) {
        case _TypeSkin::Hats: return _listHats;
        case _TypeSkin::Clothes: return _listClothes;
        case _TypeSkin::Themes: return _listThemes;
        // Traces, and also what a type without a case of its own would get.
        default: return _listTraces;
    }
}

void _PopupSkin::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_lineView, _setDataSkinCat, _scheduler);
}

void _PopupSkin::OnEnable() {
    _setDataSkinCat->SetupDataSkin();
    _PopupScaler::OnEnable();
    InitSkinShop();
    // The list may still stand where it was last left, so the highlight is taken from its position
    // rather than set to the first tab.
    ShowCategoryInView();
}

void _PopupSkin::InitSkinShop() {
    for (const Category& category : kCategories) {
        _scheduler->Run(WaitInitSkin(ItemsOf(category.type), category.type), lifetime());
    }
}

Routine _PopupSkin::WaitInitSkin(Items items, _TypeSkin typeSkin) {
    for (_ElementSkin* item : items) {
        item->InitSpriteSkin(typeSkin);
        item->InitButtonFromData(_sprites);
        // The card handles its own button and calls back here for what lies outside it: resetting
        // its neighbours, refreshing the coin counter and putting the skin on the cat.
        item->AddListenerButtonBuy(
            _sprites, typeSkin, [this, item] { SetStateButtonUsing(*item); },
            [this] { SetTextCoin(_dataPureGame->getNumCoin()); }, *_dataPureGame,
            [this](_TypeSkin type) { _setDataSkinCat->SetDataSkinCat(type); });
    }
    co_await NextFrame{};
}

// Works within the card's own category, so choosing a hat leaves the clothes as they are.
void _PopupSkin::SetStateButtonUsing(const _ElementSkin& elementSkin) {
    SetStateButtonUsing(ItemsOf(elementSkin.typeSkin()));
}

void _PopupSkin::SetStateButtonUsing(Items items) {
    for (_ElementSkin* item : items) {
        // The handler is taken out before it is called, so it runs once, and one that is set
        // during the call is not lost. Cards without a handler are passed over.
        if (const auto handler = std::exchange(item->SetButtonHandler, nullptr)) handler(_sprites);
    }
}

void _PopupSkin::OnClickMoveSkin(int index) {
    // A second tab tapped during the tween is ignored, as two tweens would pull the list to
    // different places.
    if (_isScrolling) return;
    const auto y = static_cast<float>(_listValueScrollY.at(static_cast<std::size_t>(index)));
    _isScrolling = true;
    _tweens->LocalMoveY(*_contentScroll, y, _durationScrollContent).Unscaled().OnComplete([this, index] {
        _isScrolling = false;
        // Uses the tapped index, not the nearest section: short sections at the end can share the
        // same held-back offset, and a search by position would then pick the first of them.
        SetSpriteButtonSelectTypeSkin(index);
    });
}

void _PopupSkin::ShowCategoryInView() {
    // During a tab's tween the list passes other sections, whose tabs would otherwise light up on
    // the way.
    if (_isScrolling) return;
    const float y = _contentScroll->localPosition().y;
    // Picks the section whose offset is closest. With offsets of -974, -274 and 974, a list at
    // -500 is 226 from the second, so that tab lights up.
    const auto nearest = std::ranges::min_element(_listValueScrollY, {},
                                                  [y](int value) { return std::abs(static_cast<float>(value) - y); });
    SetSpriteButtonSelectTypeSkin(static_cast<int>(nearest - _listValueScrollY.begin()));
}

void _PopupSkin::SetSpriteButtonSelectTypeSkin(int index) {
    for (int i = 0; i < std::ssize(_listButtonSelectSkin); ++i) {
        _listButtonSelectSkin[i]->sprite = _spritesButtonSellectSkin[i == index ? 1 : 0];
    }
}

void _PopupSkin::SetDisable() {
    // A repeated call ends here, so the trace data and the listeners are dealt with once per
    // closing.
    if (!isOpen()) return;
    _PopupScaler::SetDisable();
    _lineView->SetDataTracesLine();
    for (const Category& category : kCategories) {
        _scheduler->Run(WaitRemoveListennerButtonBuy(ItemsOf(category.type)), lifetime());
    }
}

Routine _PopupSkin::WaitRemoveListennerButtonBuy(Items items) {
    // Undoes AddListenerButtonBuy from WaitInitSkin, which adds the listeners afresh at the next
    // opening.
    for (_ElementSkin* item : items) item->RemoveListenerButtonBuy();
    co_await NextFrame{};
}

void _PopupSkin::DoSomethingWhenClosePopup() {
    _PopupScaler::DoSomethingWhenClosePopup();
    // The button bar belongs to play, so its handler is left alone in other scenes. The line's
    // fill texture below is set in either case.
    if (_popupController->typeScene() == _TypeScene::GamePlay) {
        RunIfSet(_popupController->setDefaultBarButtonWhenDisablePopupSkinHandler());
    }
    _lineView->SetTextureMaterialLineFill();
}

void _PopupSkin::SetTextCoin(int numCoin) {
    _textCoin->text = std::to_string(numCoin);
}

void _PopupSkin::OnClickGoToPopupShop() {
    PlayClick();
    _popupController->SetActivePopup(_TypePopup::UI_Shop);
}

}  // namespace inkpaw
