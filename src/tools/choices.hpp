/*
 * Pairs names with values in compile-time tables, one for each set of choices, and finds the name
 * of a value with NameIn. The names are matched by scene files, so changing one affects files that
 * already use it.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/tags.hpp"
#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "platform/render/spline.hpp"
#include "world/spline_record.hpp"

// The names by which scene files and the inspector's drop-downs know the values of each enumeration.

namespace inkpaw::choices {

// Count must match the rows: too many rows do not compile, while too few leave default entries at
// the end.
template <class T, std::size_t Count>
using Table = std::array<TagChoice<T>, Count>;

inline constexpr Table<_TypeMainCharacter, 3> kMainCharacters{{
    {"Cat", _TypeMainCharacter::Cat},
    {"BullDog", _TypeMainCharacter::BullDog},
    {"ThirstyDog", _TypeMainCharacter::ThirstyDog},
}};

inline constexpr Table<_TypeCat, 7> kCats{{
    {"OpenGift", _TypeCat::OpenGift},
    {"WashingBody", _TypeCat::WashingBody},
    {"RubbleDuck", _TypeCat::RubbleDuck},
    {"EatSomething", _TypeCat::EatSomething},
    {"Cat_Crab", _TypeCat::Cat_Crab},
    {"Rain", _TypeCat::Rain},
    {"Cat_Pitbull", _TypeCat::Cat_Pitbull},
}};

inline constexpr Table<_TypeThemeTexture, 4> kThemes{{
    {"Home", _TypeThemeTexture::Home},
    {"BathRoom", _TypeThemeTexture::BathRoom},
    {"Kitchen", _TypeThemeTexture::Kitchen},
    {"Park", _TypeThemeTexture::Park},
}};

inline constexpr Table<_TypeLineHint, 2> kHints{{{"Normal", _TypeLineHint::Normal}, {"Circle", _TypeLineHint::Circle}}};

// A template, so that different enumerations with these three values can share the names.
template <class Mode>
inline constexpr Table<Mode, 3> kTangentModes{{
    {"Linear", Mode::Linear},
    {"Continuous", Mode::Continuous},
    {"Broken", Mode::Broken},
}};

// The borders are plain int constants, hence int as the value type.
inline constexpr Table<int, 2> kBorders{{{"up", kBorderUp}, {"down", kBorderDown}}};

/// The value is whether the object faces left.
inline constexpr Table<bool, 2> kFacings{{{"right", false}, {"left", true}}};

/// "?" for a value that the table lacks.
template <class T, std::size_t Count>
constexpr std::string_view NameIn(const Table<T, Count>& table, T value) {
    // The first match wins, so of two rows with equal values only the earlier name is returned.
    // For example, true in kFacings gives "left".
    for (const auto& choice : table) {
        if (choice.value == value) return choice.name;
    }
    return "?";
}

}  // namespace inkpaw::choices
