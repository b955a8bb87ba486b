/*
 * Pulls typed values one at a time from the front of a byte view, keeping as state what is left
 * and how deep the nesting is. Each read looks at the first code, checks that it is of the wanted
 * kind, removes it, and then takes the length or payload that follows. Reads must therefore follow
 * the order of the data, and after an array or map header the caller reads the entries itself. A
 * kind mismatch consumes nothing, but a value cut short may already have lost its code.
 */
#include "platform/storage/message_pack_reader.hpp"

#include <array>
#include <bit>

#include "platform/storage/message_pack_codes.hpp"

namespace inkpaw {

using namespace message_pack;

namespace {

[[noreturn]] void ThrowTruncated() {
    throw DecodeError("the data ends in the middle of a value");
}

std::string NameOf(MessagePackReader::Kind kind) {
    // Indexed by Kind, so the names must keep the order of that enum.
    constexpr std::array kNames{"nil",       "a bool",       "an integer", "a float", "a string",
                                "raw bytes", "an extension", "an array",   "a map"};
    return kNames.at(static_cast<std::size_t>(kind));
}

/// The forms of one kind have consecutive codes, each twice as wide as the one before.
int WidthOf(std::uint8_t code, std::uint8_t oneByteCode) {
    return 1 << (code - oneByteCode);
}

}  // namespace

MessagePackReader::Nesting::Nesting(MessagePackReader& reader) : _reader(reader) {
    // Tested before the count goes up: a constructor that throws runs no destructor, so the depth
    // stays right. With a limit of 500, 500 levels pass and the 501st throws.
    if (reader._depth >= reader._maxDepth) {
        throw DecodeError("This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
                          std::to_string(reader._maxDepth) + ".");
    }
    ++reader._depth;
}

// Consumes nothing, so it can be asked repeatedly. The tests climb through the code ranges and
// each relies on those before it: 0x93 is not below kFixArray but is below kFixStr, hence an
// array.
MessagePackReader::Kind MessagePackReader::nextKind() const {
    if (_rest.empty()) ThrowTruncated();
    const std::uint8_t code = _rest.front();
    if (code < kFixMap || code >= kNegativeFixInt) return Kind::Integer;
    if (code < kFixArray) return Kind::Map;
    if (code < kFixStr) return Kind::Array;
    if (code < kNil) return Kind::String;
    if (code == kNil) return Kind::Nil;
    if (code < kFalse) throw DecodeError("the data holds a code that MessagePack does not use");
    if (code <= kTrue) return Kind::Bool;
    if (code <= kBin32) return Kind::Bin;
    if (code <= kExt32) return Kind::Extension;
    if (code <= kFloat64) return Kind::Float;
    if (code <= kInt64) return Kind::Integer;
    if (code <= kFixExt16) return Kind::Extension;
    if (code <= kStr32) return Kind::String;
    return code <= kArray32 ? Kind::Array : Kind::Map;
}

bool MessagePackReader::TryReadNil() {
    if (nextKind() != Kind::Nil) return false;
    TakeCode(Kind::Nil);
    return true;
}

bool MessagePackReader::ReadBool() {
    return TakeCode(Kind::Bool) == kTrue;
}

std::int64_t MessagePackReader::ReadInt64() {
    const std::uint8_t code = TakeCode(Kind::Integer);
    // The code is the value itself: 0x05 is 5, and 0xe0 read as signed is -32.
    if (code < kFixMap || code >= kNegativeFixInt) return static_cast<std::int8_t>(code);
    if (code <= kUint64) {
        const std::uint64_t value = TakeUnsigned(WidthOf(code, kUint8));
        if (!std::in_range<std::int64_t>(value)) ThrowOverflow();
        return static_cast<std::int64_t>(value);
    }
    const int width = WidthOf(code, kInt8);
    // Moves the stored sign bit to the top and shifts back, which copies it down: a single byte
    // 0xff leaves 56 unused bits and becomes -1.
    const int unusedBits = 64 - 8 * width;
    return static_cast<std::int64_t>(TakeUnsigned(width) << unusedBits) >> unusedBits;
}

float MessagePackReader::ReadFloat() {
    if (nextKind() == Kind::Integer) {
        // ReadInt64 refuses values above the signed range, so the unsigned 64-bit form is
        // converted directly.
        if (_rest.front() != kUint64) return static_cast<float>(ReadInt64());
        TakeCode(Kind::Integer);
        return static_cast<float>(TakeUnsigned(sizeof(std::uint64_t)));
    }
    if (TakeCode(Kind::Float) == kFloat64)
        return static_cast<float>(std::bit_cast<double>(TakeUnsigned(sizeof(double))));
    return std::bit_cast<float>(static_cast<std::uint32_t>(TakeUnsigned(sizeof(float))));
}

std::string MessagePackReader::ReadString() {
    const std::uint8_t code = TakeCode(Kind::String);
    const ByteView text =
        ReadRaw(code < kNil ? static_cast<std::size_t>(code - kFixStr) : TakeUnsigned(WidthOf(code, kStr8)));
    return {text.begin(), text.end()};
}

ByteView MessagePackReader::ReadBin() {
    return ReadRaw(TakeUnsigned(WidthOf(TakeCode(Kind::Bin), kBin8)));
}

MessagePackReader::ExtensionHeader MessagePackReader::ReadExtensionHeader() {
    const std::uint8_t code = TakeCode(Kind::Extension);
    // A stored length comes before the type byte, so it must be taken first. The fixed forms store
    // none: kFixExt4 gives 1 << 2 = 4. The payload is left unread.
    const std::size_t length =
        code >= kFixExt1 ? static_cast<std::size_t>(WidthOf(code, kFixExt1)) : TakeUnsigned(WidthOf(code, kExt8));
    return {static_cast<std::int8_t>(TakeUnsigned(1)), length};
}

std::size_t MessagePackReader::ReadArrayHeader() {
    return TakeCount(Kind::Array, kFixArray, kArray16);
}

std::size_t MessagePackReader::ReadMapHeader() {
    return TakeCount(Kind::Map, kFixMap, kMap16);
}

ByteView MessagePackReader::ReadRaw(std::size_t length) {
    if (length > _rest.size()) ThrowTruncated();
    const ByteView taken = _rest.first(length);
    _rest = _rest.subspan(length);
    return taken;
}

ByteView MessagePackReader::Skip() {
    const ByteView start = _rest;
    switch (nextKind()) {
        case Kind::Nil:
        case Kind::Bool: ReadRaw(1); break;
        case Kind::Integer:
        // ReadFloat takes integers too, even unsigned ones that ReadInt64 would refuse, so passing
        // over a large value does not fail.
        case Kind::Float: ReadFloat(); break;
        case Kind::String: ReadString(); break;
        case Kind::Bin: ReadBin(); break;
        case Kind::Extension: ReadRaw(ReadExtensionHeader().length); break;
        case Kind::Array: SkipNested(ReadArrayHeader()); break;
        // A map header counts pairs, so three pairs are six values to pass over.
        case Kind::Map: SkipNested(2 * ReadMapHeader()); break;
    }
    return start.first(start.size() - _rest.size());
}

void MessagePackReader::SkipNested(std::size_t count) {
    // Even an empty array or map needs a free level.
    const Nesting nesting{*this};
    for (std::size_t i = 0; i < count; ++i) Skip();
}

void MessagePackReader::ThrowOverflow() {
    throw DecodeError("overflow: a stored integer does not fit its field");
}

std::uint8_t MessagePackReader::TakeCode(Kind expected) {
    const Kind found = nextKind();
    if (found != expected) throw DecodeError("expected " + NameOf(expected) + " but found " + NameOf(found));
    return ReadRaw(1).front();
}

std::uint64_t MessagePackReader::TakeUnsigned(int width) {
    std::uint64_t value = 0;
    // Most significant byte first: 0x01 0x02 gives 1 * 256 + 2 = 258.
    for (const std::uint8_t byte : ReadRaw(static_cast<std::size_t>(width))) value = value << 8 | byte;
    return value;
}

std::size_t MessagePackReader::TakeCount(Kind kind, std::uint8_t fixCode, std::uint8_t code16) {
    const std::uint8_t code = TakeCode(kind);
    const std::size_t count =
        code < code16 ? static_cast<std::size_t>(code - fixCode) : TakeUnsigned(2 * WidthOf(code, code16));
    // An entry takes at least one byte, so a larger count cannot be met. Refusing it here keeps a
    // few bytes from claiming billions of entries that a caller might reserve room for.
    if (count > _rest.size()) ThrowTruncated();
    return count;
}

}  // namespace inkpaw
