/*
 * Sends the same numbers through both directions of the conversion.
 */
#include "core/convert_enum.hpp"

#include <gtest/gtest.h>

namespace inkpaw {
namespace {

TEST(TangentMode, KeepsItsNumberBothWaysAndAnUnknownOneIsContinuous) {
    // Each pair is the number given and the one expected: 0 to 2 stay, while 3 and 255 name no
    // mode and become 1.
    for (const auto& [given, expected] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 1}, {255, 1}}) {
        const auto stored = _ConvertEnum::ConvertToShapeTangentMode(static_cast<ShapeTangentMode>(given));
        const auto live = _ConvertEnum::ConvertToEnumShapeTangentMode(static_cast<_EnumShapeTangentMode>(given));
        EXPECT_EQ(static_cast<int>(stored), expected) << given;
        EXPECT_EQ(static_cast<int>(live), expected) << given;
    }
}

}  // namespace
}  // namespace inkpaw
