#pragma once

#include <stdexcept>

#include "data/record_file.hpp"
#include "data/serializer.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw::fuzz {

/// Whether the bytes were accepted. Any failure other than a `DecodeError` is a fault, and escapes.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

/// Compares bytes rather than records, which may hold NaN.
template <class Record>
void ReadAndRewriteRecord(ByteView bytes) {
    const auto record = Deserialize<Record>(bytes);
    MessagePackWriter plain;
    Encode(plain, record);
    // Short forms grow when they are written in full.
    if (plain.bytes().size() > kMaxRecordBytes) return;

    MessagePackWriter again;
    const bool isReadable = Accepts([&] { Encode(again, Deserialize<Record>(Serialize(record))); });
    if (!isReadable || again.bytes() != plain.bytes()) throw std::logic_error("a record changed when rewritten");
}

template <class... Types>
void ReadKeyAsEach(const SaveFile& file, std::string_view key) {
    (file.KeyHasType<Types>(key), ...);
}

inline void ReadAndRewriteContainer(ByteView bytes) {
    const SaveFile file{bytes};
    ReadKeyAsEach<bool, std::uint8_t, int, Bytes, std::vector<bool>, std::vector<int>, std::chrono::local_seconds>(file,
                                                                                                                   "k");
    bool isSame = false;
    Accepts([&] { isSame = SaveFile{file.ToBytes()} == file; });
    if (!isSame) throw std::logic_error("a save file changed when rewritten");
}

/// Hands the bytes to every reader of stored data, and returns how many accepted them.
inline int ReadStoredBytes(ByteView bytes) {
    return Accepts([&] { ReadAndRewriteContainer(bytes); }) + Accepts([&] { FromFileBytes<_DataMap>(bytes); }) +
           Accepts([&] { FromFileBytes<_DataLineHint>(bytes); }) +
           Accepts([&] { ReadAndRewriteRecord<_DataMap>(bytes); }) +
           Accepts([&] { ReadAndRewriteRecord<_DataLineHint>(bytes); }) +
           Accepts([&] { ReadAndRewriteRecord<_DataSkinTypeBuy>(bytes); });
}

}  // namespace inkpaw::fuzz
