#pragma once

#include <string_view>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// Appends MessagePack values to a buffer, each in its shortest form unless its method says otherwise.
class MessagePackWriter {
public:
    const Bytes& bytes() const { return _bytes; }

    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    /// Always float 32, whole numbers included.
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteBin(ByteView payload);
    /// With a four-byte length, however short the payload.
    void WriteBin32(ByteView payload);
    void WriteExtension(std::int8_t type, ByteView payload);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);
    /// Appends bytes that are already encoded.
    void WriteRaw(ByteView bytes);

private:
    template <class T>
    void Put(std::uint8_t code, T value);
    void PutLength(std::uint8_t code8, std::size_t length);
    void PutCount(std::uint8_t fixCode, std::uint8_t code16, std::size_t count);

    Bytes _bytes;
};

}  // namespace inkpaw
