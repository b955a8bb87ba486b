#pragma once

#include <string_view>

namespace inkpaw {

/// The full name of `T`, which may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Identifies a type, complete or not; points at its name.
using TypeKey = const std::string_view*;

template <class T>
inline constexpr std::string_view kTypeName = TypeName<T>();

template <class T>
constexpr TypeKey KeyOf() {
    return &kTypeName<T>;
}

}  // namespace inkpaw
