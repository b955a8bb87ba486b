#pragma once

#include <optional>

#include "data/generated_resolver.hpp"
#include "data/lz4_frame.hpp"
#include "data/setup_message_pack_aot.hpp"

namespace inkpaw {

/// The framed bytes of a record, or of a std::optional that may lack one.
template <class Record>
Bytes Serialize(const Record& record) {
    MessagePackWriter writer;
    Encode(writer, record);
    return _SetupMessagePackAOT::options().useLz4BlockArray ? Frame(writer.bytes()) : writer.bytes();
}

/// Takes framed and plain bytes alike. Damage is a `DecodeError`.
template <class Record>
std::optional<Record> Deserialize(ByteView bytes) {
    const Bytes value = Unframe(bytes);
    MessagePackReader reader{value, _SetupMessagePackAOT::options().maxDepth};
    return Decode<std::optional<Record>>(reader);
}

}  // namespace inkpaw
