#pragma once

#include <cstdint>

namespace inkpaw::message_pack {

/// The first byte of a MessagePack value. A "Fix" form carries its value or its length in the low bits.
enum Code : std::uint8_t {
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixStr = 0xa0,
    kNil = 0xc0,
    kFalse = 0xc2,
    kTrue,
    kBin8,
    kBin16,
    kBin32,
    kExt8,
    kExt16,
    kExt32,
    kFloat32,
    kFloat64,
    kUint8,
    kUint16,
    kUint32,
    kUint64,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kFixExt1,
    kFixExt2,
    kFixExt4,
    kFixExt8,
    kFixExt16,
    kStr8,
    kStr16,
    kStr32,
    kArray16,
    kArray32,
    kMap16,
    kMap32,
    kNegativeFixInt,
};

}  // namespace inkpaw::message_pack
