/*
 * Draws one shop item and carries out its press, which moves it from Sell to Bought and from
 * Bought to Used. Build makes the widgets, InitSpriteSkin loads price, state and picture from the
 * item's data, and InitStateButton then draws that state. A press changes coins and state inside
 * one SaveTogether, and each change of state registers an undo with the store, so a failed save
 * puts both back. The state lives twice, in the component and in its data, and SetState keeps the
 * two equal.
 */
#include "ui/popups/element_skin.hpp"

#include <stdexcept>

#include "core/game_controller.hpp"
#include "data/data_element_skin.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/widgets/button.hpp"
#include "ui/popup_controller.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

constexpr float kButtonY = -100.0f;
constexpr Vector2 kFaceCentre{0.0f, kButtonY + 7.0f};
// Coin and price together sit about the middle of the plate: the 50 wide coin at -52 covers -77 to
// -27, and the 104 wide label at 26 covers -26 to 78.
constexpr Vector2 kCoinPosition = kFaceCentre + Vector2{-52.0f, 0.0f};
constexpr Vector2 kCoinSize{50.0f, 50.0f};
constexpr Vector2 kPricePosition = kFaceCentre + Vector2{26.0f, 0.0f};

}  // namespace

_ElementSkin& _ElementSkin::Build(GameObject& card, std::string name, _TypeSkin typeSkin, std::uint8_t index,
                                  _DataElementSkin& data) {
    auto& item = card.Add<_ElementSkin>();
    item._typeSkin = typeSkin;
    item._dataElementSkin = &data;
    // All four take the same index, so SkinValue gives that index even if AddListenerButtonBuy
    // later sets another category.
    item._skinHat = _SkinHatsCat{index};
    item._skinClothes = _SkinClothesCat{index};
    item._skinTheme = _SkinTheme{index};
    item._skinTrace = _SkinTrace{index};

    item._buttonBuy = &card.Add<Button>(std::move(name));
    kit::AddPlate(card, "ui/panel_inset", Placement::Fill()).raycastTarget = true;
    item._imageSkin = &AddWidget(card, "Skin", {{0, 53}, {}}).Add<Image>();
    item._imageButton = &AddWidget(card, "Plate", {{0, kButtonY}, {192, 102}}).Add<Image>();
    item._iconCoinOrTick = &AddWidget(card, "Icon", {}).Add<Image>();
    item._textPriceSkin = &kit::AddText(card, "", kit::Outlined(46), {}, 104);
    return item;
}

void _ElementSkin::Inject(Container& container) {
    container.Fill(_dataGame, _popupController, _gameController, _store);
}

// Has to run before InitStateButton, which draws the price and state copied here; until then they
// are 0 and Sell.
void _ElementSkin::InitSpriteSkin(_TypeSkin /*typeSkin*/) {
    _numPriceSkin = _dataElementSkin->numPriceSkin;
    _typeElementSkin = _dataElementSkin->typeElementSkin;
    _imageSkin->sprite = _dataElementSkin->spriteSkin;
    _imageSkin->SetNativeSize();
}

// For Sell it shows the sale plate with coin and price, for Bought the other plate with a centred
// "USE" and no icon, and for Used just the tick, at its own size and without a plate.
void _ElementSkin::InitStateButton(const SkinButtonSprites& sprites) {
    const auto [sell, bought, coin, tick] = sprites;
    const bool isForSale = _typeElementSkin == _TypeElementSkin::Sell;
    const bool isUsed = _typeElementSkin == _TypeElementSkin::Used;

    _imageButton->SetEnabled(!isUsed);
    _imageButton->sprite = isForSale ? sell : bought;

    _textPriceSkin->gameObject().SetActive(!isUsed);
    _textPriceSkin->text = isForSale ? std::to_string(_numPriceSkin) : std::string{_use};
    _textPriceSkin->rectTransform().SetAnchoredPosition(isForSale ? kPricePosition : kFaceCentre);

    _iconCoinOrTick->gameObject().SetActive(isForSale || isUsed);
    _iconCoinOrTick->sprite = isUsed ? tick : coin;
    _iconCoinOrTick->rectTransform().SetSizeDelta(isUsed ? tick->size : kCoinSize);
    _iconCoinOrTick->rectTransform().SetAnchoredPosition(isUsed ? kFaceCentre : kCoinPosition);

    // Left empty unless the item is in use, so a caller must test it first: calling an empty
    // std::function throws.
    SetButtonHandler = nullptr;
    if (isUsed) SetButtonHandler = std::bind_front(&_ElementSkin::SetActionButtonStateUsing, this);
}

void _ElementSkin::AddListenerButtonBuy(const SkinButtonSprites& sprites, _TypeSkin typeSkin, Action setButton,
                                        Action setTextCoin, _DataPureGame& dataPureGame, SaveData setData) {
    _typeSkin = typeSkin;
    RemoveListenerButtonBuy();
    // The sprites and callbacks are stored in the listener, but the coin data goes in by
    // reference, so that each press reads the current balance. That object must therefore outlive
    // the listener.
    _buttonBuy->listeners.Add(std::bind_front(&_ElementSkin::OnClickBtnBuy, this, sprites, std::cref(dataPureGame),
                                              std::move(setButton), std::move(setTextCoin), std::move(setData)));
}

void _ElementSkin::RemoveListenerButtonBuy() {
    _buttonBuy->listeners.Clear();
}

void _ElementSkin::OnClickBtnBuy(const SkinButtonSprites& sprites, const _DataPureGame& dataPureGame,
                                 const Action& setButton, const Action& setTextCoin, const SaveData& saveData) {
    // With 150 coins and a price of 200 this is -50 and the popup opens before anything is
    // written; with exactly 200 it is 0 and the sale goes through. A bought item skips the test,
    // as it is already paid for.
    const int coinsLeft = dataPureGame.getNumCoin() - _dataElementSkin->numPriceSkin;
    if (_typeElementSkin == _TypeElementSkin::Sell && coinsLeft < 0) {
        _popupController->SetActivePopup(_TypePopup::UI_NotEnoughCoin);
        return;
    }
    // One write, so that a kill never takes the coins without giving the item.
    _store->SaveTogether([&] {
        if (_typeElementSkin == _TypeElementSkin::Bought) {
            Use(setButton);
        } else if (_typeElementSkin == _TypeElementSkin::Sell) {
            SetState(_TypeElementSkin::Bought);
            // Before the coins' own undo, so that it runs after it.
            _store->UndoUnlessSaved(setTextCoin);
            _dataGame->SetNumCoin(coinsLeft);
            setTextCoin();
        }
        if (saveData) saveData(_typeSkin);
    });
    // Drawn after the write, from the state the write left behind.
    InitStateButton(sprites);
}

void _ElementSkin::Use(const Action& setButton) {
    SetState(_TypeElementSkin::Used);
    SetDataSkin();
    setButton();
    _store->SetUnlessSaved(_gameController->isChangeSkineCat, true);
}

// Only ever within a write of the shop's, which takes it back if it fails.
void _ElementSkin::SetState(_TypeElementSkin state) {
    // The old state is captured before the assignment below, and the undo restores both copies of
    // it.
    _store->UndoUnlessSaved(
        [this, before = _typeElementSkin] { _typeElementSkin = _dataElementSkin->typeElementSkin = before; });
    _typeElementSkin = _dataElementSkin->typeElementSkin = state;
}

void _ElementSkin::SetDataSkin() {
    const std::uint8_t value = SkinValue();
    // The list holds one byte per category. It is copied, changed in one place and handed back
    // whole, so the other categories keep their items; at() throws if the list has no place for
    // this category.
    Bytes itemsInUse = _dataGame->dataSkin();
    itemsInUse.at(static_cast<std::size_t>(_typeSkin)) = value;
    _dataGame->SetDataSkin(itemsInUse);
}

std::uint8_t _ElementSkin::SkinValue() const {
    switch (_typeSkin) {
        case _TypeSkin::Hats: return static_cast<std::uint8_t>(_skinHat);
        case _TypeSkin::Clothes: return static_cast<std::uint8_t>(_skinClothes);
        case _TypeSkin::Themes: return static_cast<std::uint8_t>(_skinTheme);
        case _TypeSkin::Traces: return static_cast<std::uint8_t>(_skinTrace);
    }
    throw std::runtime_error("don't exist type skin");
}

void _ElementSkin::SetActionButtonStateUsing(const SkinButtonSprites& sprites) {
    if (_typeElementSkin != _TypeElementSkin::Used) return;
    // Before the state's own undo, so that it shows the state that is back.
    _store->UndoUnlessSaved([this, sprites] { InitStateButton(sprites); });
    SetState(_TypeElementSkin::Bought);
    InitStateButton(sprites);
}

}  // namespace inkpaw
