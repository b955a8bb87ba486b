#pragma once

#include <cstdint>
#include <vector>

#include "data/stored_list.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

/// A drawn line, or a spot for the tap-and-hold ball.
enum class _TypeLineHint : std::uint8_t { Normal = 0, Circle = 1 };

/// The hints of one level, in world units. Entry i of every list belongs to hint i.
struct _DataLineHint {
    StoredList<std::vector<Vector2>> dataListLineHints{};
    /// The ball's spot for a Circle hint, (0, 0) for a Normal one.
    StoredList<Vector2> posLineHint{};
    StoredList<_TypeLineHint> typeLineHint{};

    bool operator==(const _DataLineHint&) const = default;
};

}  // namespace inkpaw
