#pragma once

#include <optional>
#include <string>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"

namespace inkpaw {

/// No place, size or scale of a level lies farther from the middle than this, in world units: far beyond any level,
/// and well within what the physics can take. Scene files are held to it too.
inline constexpr float kLargestLevelNumber = 10'000.0f;

/// The first number of the record that no level holds, by its field: one that is not finite, or farther out than
/// `kLargestLevelNumber`. Nothing when every number is in reach.
std::optional<std::string> WhyOutOfReach(const _DataMap& level);
std::optional<std::string> WhyOutOfReach(const _DataLineHint& hints);

}  // namespace inkpaw
