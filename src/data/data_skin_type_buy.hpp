#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "data/stored_list.hpp"

namespace inkpaw {

/// The shop's categories: the cat's hats and clothes, the fill of drawn shapes, and the finger's trace.
enum class _TypeSkin : std::uint8_t { Hats = 0, Clothes = 1, Themes = 2, Traces = 3 };

enum class _TypeElementSkin : std::uint8_t { Sell = 0, Bought = 1, Used = 2 };

/// What the player owns: one `_TypeElementSkin` value per shop item, in shop order. A list's first Used entry is worn.
struct _DataSkinTypeBuy {
    StoredList<std::uint8_t> dataBuyHats{};
    StoredList<std::uint8_t> dataBuyClothes{};
    StoredList<std::uint8_t> dataBuyThemes{};
    StoredList<std::uint8_t> dataBuyTraces{};

    bool operator==(const _DataSkinTypeBuy&) const = default;
};

/// The first item of a category that is in this state.
inline std::optional<std::size_t> FirstIndexOf(std::span<const std::uint8_t> items, _TypeElementSkin state) {
    const auto found = std::ranges::find(items, static_cast<std::uint8_t>(state));
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

}  // namespace inkpaw
