#pragma once

#include <bit>
#include <string_view>

namespace inkpaw {

/// Removes the first character from UTF-8 text that is not empty, and returns it.
inline char32_t TakeCharacter(std::string_view& text) {
    const auto takeByte = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length && !text.empty(); ++i) character = character << 6 | (takeByte() & 0x3Fu);
    return character;
}

}  // namespace inkpaw
