#pragma once

#include <cstdint>
#include <vector>

#include "data/data_skin_type_buy.hpp"

namespace inkpaw {

class Container;
class Random;
class _DataGame;

/// Tells which hat and clothes the player has chosen, as shop indexes; 0 when none is marked.
class _SkinCatUsing {
public:
    void Inject(Container& container);

    std::uint8_t GetHatSkinCatUsing() const;
    std::uint8_t GetClothSkinCatUsing() const;

private:
    _DataGame* _dataGame = nullptr;
};

/// Helps to pick a skin at random.
class _GetRandomSkinCat {
public:
    explicit _GetRandomSkinCat(Random& random) : _random(random) {}

    /// Whether any hat or clothes are still for sale.
    bool IsHaveSkinRandomDataSkin(const _DataSkinTypeBuy& record);
    /// Throws `std::out_of_range` for an empty list.
    std::uint8_t DoRandomValueInList(const std::vector<std::uint8_t>& list);

private:
    Random& _random;
};

}  // namespace inkpaw
