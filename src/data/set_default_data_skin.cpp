/*
 * Builds the four item lists of the shop from the settings and pairs them, by position, with the
 * four byte lists of the saved skin record. `_dataSkinTypeBuy` is the working copy between the
 * two: `SetupDataSkin` fills it and hands the states to the items, and `SetDataSkinCat` writes one
 * category's states into it and saves the whole. Entry i of a list belongs to item i, so
 * reordering the settings would give saved states to other items.
 */
#include "data/set_default_data_skin.hpp"

#include <array>

#include "data/data_game.hpp"
#include "data/skin_record_upkeep.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/save_store.hpp"

namespace inkpaw {
namespace {

// The loops over all categories follow this list. A new category also needs a case in both
// switches below.
constexpr std::array kSkinTypes{_TypeSkin::Hats, _TypeSkin::Clothes, _TypeSkin::Themes, _TypeSkin::Traces};

std::vector<_DataElementSkin> ReadItems(Assets& assets, std::string_view category) {
    std::vector<_DataElementSkin> items;
    for (const Config& item : assets.settings()["shop"][category].Items()) {
        // The item gets the address of the picture, not a copy, so the picture must outlive the
        // item. The state is not read here; it comes from the record or from `SetDefault`.
        items.push_back({&assets.GetPicture(item["spriteSkin"].AsString()), item["numPriceSkin"].AsInt()});
    }
    return items;
}

}  // namespace

SetDefaultDataSkin::SetDefaultDataSkin(Assets& assets)
    : _hats(ReadItems(assets, "hats")),
      _clothes(ReadItems(assets, "clothes")),
      _themes(ReadItems(assets, "themes")),
      _traces(ReadItems(assets, "traces")) {}

void SetDefaultDataSkin::Inject(Container& container) {
    container.Fill(_dataGame, _store);
}

// The span views the member list itself, so a state written through it changes the shop's item.
std::span<_DataElementSkin> SetDefaultDataSkin::items(_TypeSkin type) {
    switch (type) {
        case _TypeSkin::Hats: return _hats;
        case _TypeSkin::Clothes: return _clothes;
        case _TypeSkin::Themes: return _themes;
        case _TypeSkin::Traces: return _traces;
    }
    throw std::runtime_error("type skin not define");
}

// The reference points into the working copy, so changes to it are not saved by themselves. A list
// that is absent makes `value()` throw.
std::vector<std::uint8_t>& SetDefaultDataSkin::GetDataSkinInFile(_TypeSkin type) {
    switch (type) {
        case _TypeSkin::Hats: return _dataSkinTypeBuy.dataBuyHats.value();
        case _TypeSkin::Clothes: return _dataSkinTypeBuy.dataBuyClothes.value();
        case _TypeSkin::Themes: return _dataSkinTypeBuy.dataBuyThemes.value();
        case _TypeSkin::Traces: return _dataSkinTypeBuy.dataBuyTraces.value();
    }
    throw std::runtime_error("Error GetData Skin");
}

void SetDefaultDataSkin::SetupDataSkin() {
    _dataSkinTypeBuy = _dataGame->dataSkinCat();
    for (const _TypeSkin type : kSkinTypes) {
        const std::span<_DataElementSkin> category = items(type);
        const std::vector<std::uint8_t>& states = GetDataSkinInFile(type);
        for (std::size_t i = 0; i < category.size(); ++i) {
            // A record may hold more entries than the shop has items: with 16 entries and 10 items
            // the last 6 are ignored. With fewer entries than items, `at` throws.
            category[i].typeElementSkin = _convertTypeSkin.ConvertByteToEnum(states.at(i));
        }
    }
}

void SetDefaultDataSkin::SetDataSkinCat(_TypeSkin isDirty) {
    const std::span<_DataElementSkin> category = items(isDirty);
    std::vector<std::uint8_t>& states = GetDataSkinInFile(isDirty);
    _store->SaveTogether([&] {
        // Has to come before the loop, because `before` copies the record at this point.
        // Registered later, it would restore the changed states.
        _store->UndoUnlessSaved([this, before = _dataSkinTypeBuy] { _dataSkinTypeBuy = before; });
        for (std::size_t i = 0; i < category.size(); ++i) {
            states.at(i) = static_cast<std::uint8_t>(category[i].typeElementSkin);
        }
        _dataGame->SetDataSkinCat(_dataSkinTypeBuy);
    });
}

void SetDefaultDataSkin::SetDefault() {
    for (const _TypeSkin type : kSkinTypes) {
        const std::span<_DataElementSkin> category = items(type);
        for (std::size_t i = 0; i < category.size(); ++i) {
            category[i].typeElementSkin = i == 0 ? _TypeElementSkin::Used : _TypeElementSkin::Sell;
        }
    }
}

}  // namespace inkpaw
