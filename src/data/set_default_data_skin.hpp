#pragma once

#include <span>
#include <vector>

#include "core/convert_byte_to_enum.hpp"
#include "data/data_element_skin.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class Assets;
class SaveStore;
class _DataGame;

/// Owns the shop's items, and carries their states from the saved skin record and back.
class SetDefaultDataSkin : public Component {
public:
    /// The items are those of the "shop" section of the settings.
    explicit SetDefaultDataSkin(Assets& assets);

    /// A category in shop order. The items never move, so the shop's buttons may point at them.
    std::span<_DataElementSkin> items(_TypeSkin type);

    /// Loads the record and gives every item its saved state.
    void SetupDataSkin();
    /// Saves the record with the present states of that category's items. Needs `SetupDataSkin` first. A write that
    /// fails leaves the record as it was loaded.
    void SetDataSkinCat(_TypeSkin isDirty);
    /// That category's list in the record as last loaded.
    std::vector<std::uint8_t>& GetDataSkinInFile(_TypeSkin type);
    /// An editor button: gives the items a new player's states, and saves nothing.
    void SetDefault();

private:
    void Inject(Container& container) override;

    std::vector<_DataElementSkin> _hats;
    std::vector<_DataElementSkin> _clothes;
    std::vector<_DataElementSkin> _themes;
    std::vector<_DataElementSkin> _traces;
    _DataSkinTypeBuy _dataSkinTypeBuy;
    _ConvertByteToEnum<_TypeElementSkin> _convertTypeSkin;
    _DataGame* _dataGame = nullptr;
    SaveStore* _store = nullptr;
};

}  // namespace inkpaw
