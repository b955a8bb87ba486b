/*
 * Wraps an encoded map in a text header and a CRC-32, and unwraps it again. WithCheck and
 * WithoutCheck must agree on the layout: header, four check bytes with the highest first, then the
 * map. The check covers the map alone, while the header is compared byte for byte.
 */
#include "platform/storage/store_check.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/storage/message_pack_codes.hpp"

namespace inkpaw {
namespace {

using namespace message_pack;

/// Its first byte stays clear of the map's first bytes with any one bit changed.
constexpr std::string_view kHeader = "INKPAW SAVE 1\n";
constexpr std::size_t kCheckBytes = 4;
constexpr std::uint32_t kPolynomial = 0xedb88320;

// Each entry is what eight single-bit steps make of one byte, lowest bit first, so Crc32 can take
// a byte at a time. For 0x80, seven shifts leave 1 and the eighth step gives kPolynomial itself.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ kPolynomial : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

bool StartsWithHeader(ByteView stored) {
    return stored.size() >= kHeader.size() && std::ranges::equal(stored.first(kHeader.size()), kHeader);
}

bool IsBareMap(ByteView stored) {
    if (stored.empty()) return false;
    const std::uint8_t code = stored.front();
    // The low four bits of a short map's code are its count, so they are masked off: 0x83 is a map
    // of three.
    return (code & 0xf0) == kFixMap || code == kMap16 || code == kMap32;
}

}  // namespace

std::uint32_t Crc32(ByteView bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return ~crc;
}

Bytes WithCheck(ByteView map) {
    Bytes stored(kHeader.begin(), kHeader.end());
    const std::uint32_t check = Crc32(map);
    for (int shift = 24; shift >= 0; shift -= 8) stored.push_back(static_cast<std::uint8_t>(check >> shift));
    stored.insert(stored.end(), map.begin(), map.end());
    return stored;
}

// The result is a view into the argument, whose bytes must outlive it.
ByteView WithoutCheck(ByteView stored) {
    if (IsBareMap(stored)) return stored;
    // The size is tested before the subspans below, which must not reach past the end.
    if (!StartsWithHeader(stored) || stored.size() < kHeader.size() + kCheckBytes) {
        throw DecodeError("this is not a saved game");
    }
    std::uint32_t check = 0;
    for (const std::uint8_t byte : stored.subspan(kHeader.size(), kCheckBytes)) check = check << 8 | byte;
    const ByteView map = stored.subspan(kHeader.size() + kCheckBytes);
    if (Crc32(map) != check) throw DecodeError("the saved game fails its check");
    return map;
}

}  // namespace inkpaw
