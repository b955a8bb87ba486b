#pragma once

#include "data/data_map.hpp"
#include "platform/render/spline.hpp"

namespace inkpaw {

/// Converts a spline point's tangent mode to its stored form and back. An unknown mode becomes Continuous.
class _ConvertEnum {
public:
    static constexpr _EnumShapeTangentMode ConvertToShapeTangentMode(ShapeTangentMode mode) {
        return Convert<_EnumShapeTangentMode>(mode);
    }

    static constexpr ShapeTangentMode ConvertToEnumShapeTangentMode(_EnumShapeTangentMode mode) {
        return Convert<ShapeTangentMode>(mode);
    }

private:
    template <class To, class From>
    static constexpr To Convert(From mode) {
        if (mode == From::Linear) return To::Linear;
        return mode == From::Broken ? To::Broken : To::Continuous;
    }
};

}  // namespace inkpaw
