#pragma once

#include <array>
#include <cstddef>

#include "data/data_skin_type_buy.hpp"
#include "platform/storage/bytes.hpp"

// The steps that turn whatever is stored, or nothing, into a skin record that the rest of the game can rely on.

namespace inkpaw {

/// How many items of each `_TypeSkin`, in its order, the record has entries for: the most that the shop may sell.
inline constexpr std::array<std::size_t, 4> kSkinRecordItems{16, 16, 12, 3};

/// Whether the stored bytes are a record as the game writes it: one that decodes, with entries in every list and
/// only states that an item can be in. Nothing stored yet counts as whole.
bool IsWholeSkinRecord(ByteView stored);

/// Every entry that comes before the first damage.
_DataSkinTypeBuy SalvageSkinRecord(ByteView stored);

/// Puts the items that the shop has gained since its first size up for sale.
void EnlargeOlderSkinRecord(_DataSkinTypeBuy& record);

/// Gives every shop item an entry and every category an item in use. An empty record becomes a new player's.
void CompleteSkinRecord(_DataSkinTypeBuy& record);

}  // namespace inkpaw
