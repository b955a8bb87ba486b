#pragma once

#include <cstdint>
#include <type_traits>

namespace inkpaw {

/// Converts between bytes and a byte-sized enumeration.
template <class T>
requires std::is_same_v<std::underlying_type_t<T>, std::uint8_t>
class _ConvertByteToEnum {
public:
    /// Any byte is accepted, also one for which T has no name.
    constexpr T ConvertByteToEnum(std::uint8_t index) const { return static_cast<T>(index); }

    /// How many values T defines. An enumeration tells this through an `EnumLength(T)` declared beside it.
    constexpr std::uint8_t GetLenghtEnum() const { return EnumLength(T{}); }
};

}  // namespace inkpaw
