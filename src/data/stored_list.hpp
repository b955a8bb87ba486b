#pragma once

#include <optional>
#include <span>
#include <vector>

namespace inkpaw {

/// A list or array in a stored record. Absent and empty are stored differently, so both are kept.
template <class T>
using StoredList = std::optional<std::vector<T>>;

/// For the readers to which an absent list and an empty one mean the same.
template <class T>
std::span<const T> OrEmpty(const StoredList<T>& list) {
    return list ? std::span<const T>{*list} : std::span<const T>{};
}

}  // namespace inkpaw
