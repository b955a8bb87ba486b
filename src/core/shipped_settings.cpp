#include "core/shipped_settings.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "data/skin_record_upkeep.hpp"
#include "platform/storage/config.hpp"

namespace inkpaw {
namespace {

/// The shop's categories, in the order of `_TypeSkin` and of the skin record.
constexpr std::array<const char*, 4> kShopCategories{"hats", "clothes", "themes", "traces"};
static_assert(kShopCategories.size() == kSkinRecordItems.size());

/// The fill in use is one byte of the player's store.
constexpr int kMostFills = 256;

}  // namespace

void CheckShippedSettings(const Config& settings) {
    // The pool counts its lines in a byte.
    settings["lines"]["maxSizeListLineFacade"].AsInt(0, std::numeric_limits<std::uint8_t>::max());

    const Config shop = settings["shop"];
    for (std::size_t category = 0; category < kShopCategories.size(); ++category) {
        // The skin record keeps an entry for each item that the shop sells, and a negative price would pay the player.
        for (const Config& item : shop[kShopCategories[category]].Items(kSkinRecordItems[category])) {
            item["numPriceSkin"].AsInt(0);
        }
    }
    // Every fill that the shop sells has its picture.
    const auto themes = static_cast<int>(shop["themes"].Items().size());
    settings["lines"]["fillCount"].AsInt(std::max(themes, 1), kMostFills);

    const Config build = settings["build"];
    build["numCoinWin"].AsInt(0);
    build["numCoinWatchVideoWin"].AsInt(0);
}

}  // namespace inkpaw
