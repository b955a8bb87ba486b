/*
 * Encodes values as MessagePack by appending them to one growing buffer. The public methods pick a
 * form by the size of the value, and the private helpers write its code byte and any number that
 * follows it. Array and map headers carry just a count, so the caller must go on to write that
 * many elements, or that many pairs of key and value.
 */
#include "platform/storage/message_pack_writer.hpp"

#include <bit>
#include <utility>

#include "platform/storage/message_pack_codes.hpp"

namespace inkpaw {

using namespace message_pack;

namespace {

// Down to -32 a negative number fits in the code byte itself, as e0 to ff.
constexpr int kSmallestFixInt = -32;
constexpr std::size_t kLongestFixCollection = 15;
constexpr std::size_t kLongestFixStr = 31;
constexpr std::size_t kLongestFixExt = 16;

}  // namespace

// Most significant byte first, as MessagePack requires: the 16 bit value 0x0102 goes out as 01,
// then 02. A negative value keeps its two's complement bytes, because the cast takes the low eight
// bits of each shift.
template <class T>
void MessagePackWriter::Put(std::uint8_t code, T value) {
    _bytes.push_back(code);
    for (int byte = sizeof(T) - 1; byte >= 0; --byte) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

// The 8, 16 and 32 bit forms of one kind have consecutive codes.
void MessagePackWriter::PutLength(std::uint8_t code8, std::size_t length) {
    if (std::in_range<std::uint8_t>(length)) return Put(code8, static_cast<std::uint8_t>(length));
    if (std::in_range<std::uint16_t>(length)) return Put(code8 + 1, static_cast<std::uint16_t>(length));
    Put(code8 + 2, static_cast<std::uint32_t>(length));
}

// A small count is added to the code, so an array of three is the single byte 0x93. Counts have no
// 8 bit form, so 16 elements already take a code and two bytes.
void MessagePackWriter::PutCount(std::uint8_t fixCode, std::uint8_t code16, std::size_t count) {
    if (count <= kLongestFixCollection) return _bytes.push_back(static_cast<std::uint8_t>(fixCode + count));
    if (std::in_range<std::uint16_t>(count)) return Put(code16, static_cast<std::uint16_t>(count));
    Put(code16 + 1, static_cast<std::uint32_t>(count));
}

void MessagePackWriter::WriteNil() {
    _bytes.push_back(kNil);
}

void MessagePackWriter::WriteBool(bool value) {
    _bytes.push_back(value ? kTrue : kFalse);
}

void MessagePackWriter::WriteInteger(std::int64_t value) {
    if (value >= kSmallestFixInt && value < kFixMap) return _bytes.push_back(static_cast<std::uint8_t>(value));
    // Unsigned forms come first, so 200 takes one byte after its code where a signed form would
    // need two. The signed forms are left for numbers below -32, and kInt64 also for positive ones
    // past 32 bits.
    if (std::in_range<std::uint8_t>(value)) return Put(kUint8, static_cast<std::uint8_t>(value));
    if (std::in_range<std::uint16_t>(value)) return Put(kUint16, static_cast<std::uint16_t>(value));
    if (std::in_range<std::uint32_t>(value)) return Put(kUint32, static_cast<std::uint32_t>(value));
    if (std::in_range<std::int8_t>(value)) return Put(kInt8, static_cast<std::int8_t>(value));
    if (std::in_range<std::int16_t>(value)) return Put(kInt16, static_cast<std::int16_t>(value));
    if (std::in_range<std::int32_t>(value)) return Put(kInt32, static_cast<std::int32_t>(value));
    Put(kInt64, value);
}

void MessagePackWriter::WriteFloat(float value) {
    Put(kFloat32, std::bit_cast<std::uint32_t>(value));
}

void MessagePackWriter::WriteString(std::string_view text) {
    if (text.size() <= kLongestFixStr) {
        _bytes.push_back(static_cast<std::uint8_t>(kFixStr + text.size()));
    } else {
        PutLength(kStr8, text.size());
    }
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void MessagePackWriter::WriteBin(ByteView payload) {
    PutLength(kBin8, payload.size());
    WriteRaw(payload);
}

void MessagePackWriter::WriteBin32(ByteView payload) {
    Put(kBin32, static_cast<std::uint32_t>(payload.size()));
    WriteRaw(payload);
}

void MessagePackWriter::WriteExtension(std::int8_t type, ByteView payload) {
    // The fixed forms exist for 1, 2, 4, 8 and 16 bytes, and their codes follow the exponent: 8
    // bytes give kFixExt1 + 3. An empty payload has no bit set, so it takes the form with a
    // length.
    if (std::has_single_bit(payload.size()) && payload.size() <= kLongestFixExt) {
        _bytes.push_back(static_cast<std::uint8_t>(kFixExt1 + std::countr_zero(payload.size())));
    } else {
        PutLength(kExt8, payload.size());
    }
    _bytes.push_back(static_cast<std::uint8_t>(type));
    WriteRaw(payload);
}

void MessagePackWriter::WriteArrayHeader(std::size_t count) {
    PutCount(kFixArray, kArray16, count);
}

void MessagePackWriter::WriteMapHeader(std::size_t count) {
    PutCount(kFixMap, kMap16, count);
}

void MessagePackWriter::WriteRaw(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace inkpaw
