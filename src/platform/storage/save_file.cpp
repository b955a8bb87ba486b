/*
 * Holds a map from text keys to values that stay in their encoded form. Parsing only cuts the
 * input into keys and slices of bytes; a value is decoded when Load asks for it as a type, and
 * encoded when Save stores it. The overloads of Write and the branches of Read must agree on the
 * encoding of each type. Sync writes the whole map again, including entries that were never
 * decoded.
 */
#include "platform/storage/save_file.hpp"

#include "platform/storage/files.hpp"
#include "platform/storage/message_pack_reader.hpp"
#include "platform/storage/message_pack_writer.hpp"

namespace inkpaw {
namespace {

using std::chrono::local_seconds;

/// MessagePack's own timestamp means UTC, so a local date has an extension of ours around its count of seconds.
constexpr std::int8_t kLocalDateExtension = 1;
/// Keeps the difference of two dates from overflowing.
constexpr std::chrono::seconds kFarthestDate = std::chrono::years{10'000};

void Write(MessagePackWriter& writer, bool value) {
    writer.WriteBool(value);
}

// Also serves std::uint8_t, which promotes to int in preference to converting to bool.
void Write(MessagePackWriter& writer, int value) {
    writer.WriteInteger(value);
}

void Write(MessagePackWriter& writer, const Bytes& value) {
    writer.WriteBin(value);
}

// The extension's header states the payload's length, so the seconds are first encoded in a writer
// of their own.
void Write(MessagePackWriter& writer, local_seconds value) {
    MessagePackWriter payload;
    payload.WriteInteger(value.time_since_epoch().count());
    writer.WriteExtension(kLocalDateExtension, payload.bytes());
}

template <class T>
void Write(MessagePackWriter& writer, const std::vector<T>& list) {
    writer.WriteArrayHeader(list.size());
    for (const T element : list) Write(writer, element);
}

// The type is checked before the payload is read, so an extension of another kind is refused and
// not taken for a count of seconds.
local_seconds ReadDate(MessagePackReader& reader) {
    if (reader.ReadExtensionHeader().type != kLocalDateExtension) throw DecodeError("expected a date");
    const std::chrono::seconds sinceEpoch{reader.ReadInteger<std::int64_t>()};
    if (sinceEpoch < -kFarthestDate || sinceEpoch > kFarthestDate) throw DecodeError("the date is out of range");
    return local_seconds{sinceEpoch};
}

template <class T>
T Read(MessagePackReader& reader) {
    // bool must be tested before std::integral, which it satisfies too.
    if constexpr (std::same_as<T, bool>) {
        return reader.ReadBool();
    } else if constexpr (std::integral<T>) {
        return reader.ReadInteger<T>();
    } else if constexpr (std::same_as<T, local_seconds>) {
        return ReadDate(reader);
    } else if constexpr (std::same_as<T, Bytes>) {
        const ByteView bytes = reader.ReadBin();
        return {bytes.begin(), bytes.end()};
    } else {
        // The parentheses matter: with braces, std::vector<int> would become a list of one element
        // holding the count.
        T list(reader.ReadArrayHeader());
        // The elements of std::vector<bool> are temporary proxies, which auto&& can bind to and
        // auto& cannot.
        for (auto&& element : list) element = Read<typename T::value_type>(reader);
        return list;
    }
}

}  // namespace

SaveFile::SaveFile(ByteView bytes) {
    Parse(bytes);
}

SaveFile::SaveFile(std::filesystem::path path) : _path(std::move(path)) {
    // Without a file the map stays empty, but the path is kept, so a later Sync can create it.
    if (const std::optional<Bytes> bytes = ReadRegularFile(_path, kMaxBytes)) Parse(*bytes);
}

void SaveFile::Parse(ByteView bytes) {
    MessagePackReader reader{bytes};
    for (std::size_t left = reader.ReadMapHeader(); left > 0; --left) {
        std::string key = reader.ReadString();
        const ByteView value = reader.Skip();
        // When a key occurs twice, the later value replaces the earlier one.
        _values[std::move(key)].assign(value.begin(), value.end());
    }
    // A damaged count would otherwise pass as a file that has merely lost some keys.
    if (!reader.rest().empty()) throw DecodeError("the save file goes on after its last value");
}

// Decodes the whole value to find out, so a list with one wrong element or a date out of range
// also answers false. Exceptions other than DecodeError pass through.
template <Saveable T>
bool SaveFile::KeyHasType(std::string_view key) const {
    if (!KeyExists(key)) return false;
    try {
        Load<T>(key);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

template <Saveable T>
T SaveFile::Load(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw DecodeError("key \"" + std::string{key} + "\" was not found in the save file");
    try {
        MessagePackReader reader{found->second};
        return Read<T>(reader);
    } catch (const DecodeError& error) {
        throw DecodeError("key \"" + found->first + "\" has the wrong type: " + error.what());
    }
}

template <Saveable T>
void SaveFile::Save(std::string_view key, const T& value) {
    MessagePackWriter writer;
    Write(writer, value);
    _values[std::string{key}] = writer.bytes();
}

// The map is ordered by key, so the same entries give the same bytes in whatever order they were
// saved.
Bytes SaveFile::ToBytes() const {
    MessagePackWriter writer;
    writer.WriteMapHeader(_values.size());
    for (const auto& [key, value] : _values) {
        writer.WriteString(key);
        writer.WriteRaw(value);
    }
    return writer.bytes();
}

void SaveFile::Sync() const {
    if (_path.empty()) throw std::logic_error("this save file was not made from a path");
    WriteFileAtomically(_path, ToBytes());
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here. A type added to Saveable needs a line below as well, and its own handling in
// Write and Read.
#define INKPAW_SAVEABLE(T)                                         \
    template bool SaveFile::KeyHasType<T>(std::string_view) const; \
    template T SaveFile::Load<T>(std::string_view) const;          \
    template void SaveFile::Save<T>(std::string_view, const T&)

INKPAW_SAVEABLE(bool);
INKPAW_SAVEABLE(std::uint8_t);
INKPAW_SAVEABLE(int);
INKPAW_SAVEABLE(Bytes);
INKPAW_SAVEABLE(std::vector<bool>);
INKPAW_SAVEABLE(std::vector<int>);
INKPAW_SAVEABLE(local_seconds);

}  // namespace inkpaw
