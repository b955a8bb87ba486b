/*
 * Packs encoded records into LZ4 frames and unpacks them again. `Frame` cuts the value into
 * blocks, notes their uncompressed lengths in an extension and appends the compressed blocks.
 * `Unframe` recognises a frame by its extension type and restores the blocks in order into one
 * buffer, or hands unframed bytes back as they are.
 */
#include "data/lz4_frame.hpp"

#include <algorithm>
#include <optional>

#include <lz4.h>

#include "platform/storage/message_pack_reader.hpp"
#include "platform/storage/message_pack_writer.hpp"

namespace inkpaw {
namespace {

using Kind = MessagePackReader::Kind;

constexpr std::int8_t kBlockArrayExtension = 98;
constexpr std::int8_t kSingleBlockExtension = 99;
constexpr std::size_t kFirstBlockBytes = 4096;
constexpr std::size_t kLaterBlockBytes = 32768;
/// No byte of an LZ4 block stands for more than this many.
constexpr std::size_t kMaxExpansion = 255;

constexpr const char* kCorrupted = "LZ4 block is corrupted, or invalid length has been given.";
constexpr const char* kTooLarge = "the record is too large";

// 70000 bytes give blocks of 4096, 32768, 32768 and 368; an empty value gives none.
std::vector<ByteView> CutIntoBlocks(ByteView value) {
    std::vector<ByteView> blocks;
    while (!value.empty()) {
        const std::size_t length = std::min(value.size(), blocks.empty() ? kFirstBlockBytes : kLaterBlockBytes);
        blocks.push_back(value.first(length));
        value = value.subspan(length);
    }
    return blocks;
}

Bytes Compress(ByteView block) {
    const int length = static_cast<int>(block.size());
    // A buffer of this size lets LZ4 succeed even when the block does not shrink.
    const int room = LZ4_compressBound(length);
    Bytes compressed(static_cast<std::size_t>(room));
    const int used = LZ4_compress_default(reinterpret_cast<const char*>(block.data()),
                                          reinterpret_cast<char*>(compressed.data()), length, room);
    compressed.resize(static_cast<std::size_t>(used));
    return compressed;
}

void AppendDecompressed(ByteView block, std::size_t length, Bytes& value) {
    const std::size_t start = value.size();
    // The stored length is tested before it sizes the buffer: a block of 10 bytes may claim at
    // most 2550. The total also stays within the record limit, so the subtraction cannot wrap and
    // the casts to int below fit.
    const bool isPlausible = !block.empty() && block.size() <= LZ4_COMPRESSBOUND(kMaxRecordBytes) &&
                             length <= block.size() * kMaxExpansion && length <= kMaxRecordBytes - start;
    if (!isPlausible) throw DecodeError(kCorrupted);

    value.resize(start + length);
    const int produced =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(value.data() + start),
                            static_cast<int>(block.size()), static_cast<int>(length));
    // A negative result means malformed data, a smaller one a wrong length.
    if (produced != static_cast<int>(length)) throw DecodeError(kCorrupted);
}

Bytes ReadBlockArray(MessagePackReader& reader, std::size_t blockCount) {
    // Two cursors share the bytes: `lengths` stays at the first length while `reader` moves past
    // them to the first block. Each block is then paired with its own length.
    MessagePackReader lengths = reader;
    for (std::size_t i = 0; i < blockCount; ++i) reader.ReadInteger<std::uint32_t>();

    Bytes value;
    for (std::size_t i = 0; i < blockCount; ++i) {
        AppendDecompressed(reader.ReadBin(), lengths.ReadInteger<std::uint32_t>(), value);
    }
    return value;
}

Bytes ReadSingleBlock(ByteView payload) {
    MessagePackReader reader{payload};
    const auto length = reader.ReadInteger<std::uint32_t>();
    Bytes value;
    AppendDecompressed(reader.rest(), length, value);
    return value;
}

std::optional<Bytes> ReadFrame(ByteView stored) {
    MessagePackReader reader{stored};
    const bool isArray = reader.nextKind() == Kind::Array;
    const std::size_t count = isArray ? reader.ReadArrayHeader() : 1;
    // An ordinary array that does not start with an extension is a plain value, not a damaged
    // frame.
    if (count == 0 || reader.nextKind() != Kind::Extension) return std::nullopt;

    const auto [type, length] = reader.ReadExtensionHeader();
    if (type != (isArray ? kBlockArrayExtension : kSingleBlockExtension)) return std::nullopt;
    try {
        // The extension is itself an element of the array, hence one block fewer than `count`.
        return isArray ? ReadBlockArray(reader, count - 1) : ReadSingleBlock(reader.ReadRaw(length));
    } catch (const DecodeError&) {
        throw DecodeError(kCorrupted);
    }
}

}  // namespace

Bytes Frame(ByteView value) {
    if (value.size() > kMaxRecordBytes) throw std::runtime_error(kTooLarge);

    const std::vector<ByteView> blocks = CutIntoBlocks(value);
    MessagePackWriter lengths;
    // An LZ4 block does not record its uncompressed size, so the reader depends on these.
    for (const ByteView block : blocks) lengths.WriteInteger(std::ssize(block));

    MessagePackWriter frame;
    frame.WriteArrayHeader(blocks.size() + 1);
    frame.WriteExtension(kBlockArrayExtension, lengths.bytes());
    for (const ByteView block : blocks) frame.WriteBin32(Compress(block));
    return frame.bytes();
}

Bytes Unframe(ByteView stored) {
    if (auto value = ReadFrame(stored)) return std::move(*value);
    // `ReadFrame` limits what it unpacks; plain bytes need their own test.
    if (stored.size() > kMaxRecordBytes) throw DecodeError(kTooLarge);
    return {stored.begin(), stored.end()};
}

}  // namespace inkpaw
