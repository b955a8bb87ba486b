/*
 * Checks and repairs the four byte lists of a skin record, working through one table of
 * categories. Salvaging can leave lists short or absent, which the two later steps accept.
 * Enlarging must come before completing, since it appends to whatever length it finds: 6 hats
 * become 16, but a list already completed to 16 would become 26.
 */
#include "data/skin_record_upkeep.hpp"

#include <algorithm>
#include <array>

#include "data/lz4_frame.hpp"
#include "data/serializer.hpp"
#include "platform/storage/message_pack_reader.hpp"

namespace inkpaw {
namespace {

struct Category {
    StoredList<std::uint8_t> _DataSkinTypeBuy::*list;
    std::size_t items;
    std::size_t itemsGained;
};

/// In their stored order.
constexpr std::array<Category, 4> kCategories{{
    {.list = &_DataSkinTypeBuy::dataBuyHats, .items = kSkinRecordItems[0], .itemsGained = 10},
    {.list = &_DataSkinTypeBuy::dataBuyClothes, .items = kSkinRecordItems[1], .itemsGained = 10},
    {.list = &_DataSkinTypeBuy::dataBuyThemes, .items = kSkinRecordItems[2], .itemsGained = 9},
    {.list = &_DataSkinTypeBuy::dataBuyTraces, .items = kSkinRecordItems[3], .itemsGained = 0},
}};

constexpr auto kSell = static_cast<std::uint8_t>(_TypeElementSkin::Sell);
constexpr auto kUsed = static_cast<std::uint8_t>(_TypeElementSkin::Used);

// Turns an absent list into an empty one, so that callers can append or resize without a check.
Bytes& ListOf(_DataSkinTypeBuy& record, const Category& category) {
    auto& list = record.*category.list;
    return list ? *list : list.emplace();
}

void ReadEntries(MessagePackReader reader, _DataSkinTypeBuy& record) {
    // Lists beyond the fourth are not read, and those missing from a shorter array stay absent.
    const std::size_t lists = std::min(reader.ReadArrayHeader(), kCategories.size());
    for (const Category& category : std::span{kCategories}.first(lists)) {
        if (reader.TryReadNil()) continue;
        for (std::size_t left = reader.ReadArrayHeader(); left > 0; --left) {
            // Each entry is stored as soon as it is read, so those before a damaged one are
            // already in the record when the reader throws.
            ListOf(record, category).push_back(reader.ReadInteger<std::uint8_t>());
        }
    }
}

}  // namespace

bool IsWholeSkinRecord(ByteView stored) {
    if (stored.empty()) return true;
    try {
        const std::optional<_DataSkinTypeBuy> record = Deserialize<_DataSkinTypeBuy>(stored);
        // The lengths are not compared with the shop's, so a short list still counts as whole. The
        // limit on entries relies on `Used` being the highest state.
        return record && std::ranges::all_of(kCategories, [&](const Category& category) {
                   const auto& list = (*record).*category.list;
                   return list && !list->empty() && std::ranges::all_of(*list, [](std::uint8_t entry) {
                              return entry <= static_cast<std::uint8_t>(_TypeElementSkin::Used);
                          });
               });
    } catch (const DecodeError&) {
        return false;
    }
}

_DataSkinTypeBuy SalvageSkinRecord(ByteView stored) {
    _DataSkinTypeBuy record;
    try {
        const Bytes value = Unframe(stored);
        ReadEntries(MessagePackReader{value}, record);
        return record;
    } catch (const DecodeError&) {
        // Holds what was read before the damage, or nothing if unframing already failed.
        return record;
    }
}

void EnlargeOlderSkinRecord(_DataSkinTypeBuy& record) {
    for (const Category& category : kCategories) {
        Bytes& list = ListOf(record, category);
        list.resize(list.size() + category.itemsGained, kSell);
    }
}

void CompleteSkinRecord(_DataSkinTypeBuy& record) {
    for (const Category& category : kCategories) {
        Bytes& list = ListOf(record, category);
        // Only ever lengthens: a list longer than the shop needs keeps its extra entries. It also
        // makes the `first` below valid.
        list.resize(std::max(list.size(), category.items), kSell);
        // Only entries of shop items count, so a `Used` beyond them does not prevent the first
        // item from being put in use.
        if (std::ranges::count(std::span{list}.first(category.items), kUsed) == 0) list.front() = kUsed;
    }
}

}  // namespace inkpaw
