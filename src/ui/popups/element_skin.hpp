#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/data_skin_type_buy.hpp"
#include "platform/base/event.hpp"
#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Button;
class Image;
class Label;
class SaveStore;
class _DataGame;
class _DataPureGame;
class _GameController;
class _PopupController;
struct _DataElementSkin;
struct Picture;
enum class _SkinHatsCat : std::uint8_t;
enum class _SkinClothesCat : std::uint8_t;
enum class _SkinTrace : std::uint8_t;

/// The index of a fill among the line's fills.
enum class _SkinTheme : std::uint8_t {};

/// The looks of a shop item's button: its plate for sale, its plate once bought, the coin and the tick.
using SkinButtonSprites = std::array<const Picture*, 4>;

/// One item of the skin shop. A first press buys it, a second puts it to use.
class _ElementSkin : public Component {
public:
    using SaveData = std::function<void(_TypeSkin)>;

    /// Canvas units.
    static constexpr Vector2 kCardSize{212.0f, 316.0f};

    /// Makes `card`, a widget, show item `index` of its category. The whole card is the button `name`.
    static _ElementSkin& Build(GameObject& card, std::string name, _TypeSkin typeSkin, std::uint8_t index,
                               _DataElementSkin& data);

    /// Set while the item is in use: turns it back to Bought.
    std::function<void(const SkinButtonSprites&)> SetButtonHandler;

    _TypeSkin typeSkin() const { return _typeSkin; }

    void InitSpriteSkin(_TypeSkin typeSkin);
    void InitButtonFromData(const SkinButtonSprites& sprites) { InitStateButton(sprites); }
    void InitStateButton(const SkinButtonSprites& sprites);

    /// Takes the place of an earlier listener, so that a press never counts twice.
    void AddListenerButtonBuy(const SkinButtonSprites& sprites, _TypeSkin typeSkin, Action setButton,
                              Action setTextCoin, _DataPureGame& dataPureGame, SaveData setData);
    void RemoveListenerButtonBuy();
    /// `setButton` takes the category's present item out of use. `saveData` may be empty.
    void OnClickBtnBuy(const SkinButtonSprites& sprites, const _DataPureGame& dataPureGame, const Action& setButton,
                       const Action& setTextCoin, const SaveData& saveData);
    /// Saves this item as the one in use in its category.
    void SetDataSkin();
    void SetActionButtonStateUsing(const SkinButtonSprites& sprites);

private:
    static constexpr std::string_view _use = "USE";

    void Inject(Container& container) override;
    void SetState(_TypeElementSkin state);
    void Use(const Action& setButton);
    std::uint8_t SkinValue() const;

    /// Coins.
    int _numPriceSkin = 0;
    _TypeElementSkin _typeElementSkin = _TypeElementSkin::Sell;
    _TypeSkin _typeSkin = _TypeSkin::Hats;
    _DataElementSkin* _dataElementSkin = nullptr;
    Image* _imageSkin = nullptr;
    Image* _iconCoinOrTick = nullptr;
    Label* _textPriceSkin = nullptr;
    Image* _imageButton = nullptr;
    Button* _buttonBuy = nullptr;
    /// Only the one of the item's category counts.
    _SkinHatsCat _skinHat{};
    _SkinClothesCat _skinClothes{};
    _SkinTheme _skinTheme{};
    _SkinTrace _skinTrace{};

    _DataGame* _dataGame = nullptr;
    _PopupController* _popupController = nullptr;
    _GameController* _gameController = nullptr;
    SaveStore* _store = nullptr;
};

}  // namespace inkpaw
