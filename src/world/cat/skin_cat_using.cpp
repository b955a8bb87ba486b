/*
 * Searches the shop lists by state: the first entry marked `Used` gives the chosen index, and a
 * search for `Sell` over both lists tells whether something is left to buy. An absent list counts
 * as empty.
 */
#include "world/cat/skin_cat_using.hpp"

#include "data/data_game.hpp"
#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

void _SkinCatUsing::Inject(Container& container) {
    container.Fill(_dataGame);
}

std::uint8_t _SkinCatUsing::GetHatSkinCatUsing() const {
    return static_cast<std::uint8_t>(
        FirstIndexOf(OrEmpty(_dataGame->dataSkinCat().dataBuyHats), _TypeElementSkin::Used).value_or(0));
}

std::uint8_t _SkinCatUsing::GetClothSkinCatUsing() const {
    return static_cast<std::uint8_t>(
        FirstIndexOf(OrEmpty(_dataGame->dataSkinCat().dataBuyClothes), _TypeElementSkin::Used).value_or(0));
}

bool _GetRandomSkinCat::IsHaveSkinRandomDataSkin(const _DataSkinTypeBuy& record) {
    // The draw settles only which list is searched first, and the answer is the same either way.
    const bool isHatsFirst = _random.Range(0, 2) == 0;
    const auto& first = isHatsFirst ? record.dataBuyHats : record.dataBuyClothes;
    const auto& second = isHatsFirst ? record.dataBuyClothes : record.dataBuyHats;
    return FirstIndexOf(OrEmpty(first), _TypeElementSkin::Sell) ||
           FirstIndexOf(OrEmpty(second), _TypeElementSkin::Sell);
}

std::uint8_t _GetRandomSkinCat::DoRandomValueInList(const std::vector<std::uint8_t>& list) {
    // With an empty list no index is valid, so `at` throws whatever is drawn.
    return list.at(_random.Range(0, static_cast<int>(list.size())));
}

}  // namespace inkpaw
