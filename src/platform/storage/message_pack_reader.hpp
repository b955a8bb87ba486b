#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// Reads MessagePack values from bytes that are not trusted and that outlive it. Whatever is wrong is a `DecodeError`.
class MessagePackReader {
public:
    enum class Kind : std::uint8_t { Nil, Bool, Integer, Float, String, Bin, Extension, Array, Map };

    struct ExtensionHeader {
        std::int8_t type;
        /// As stored: not yet compared with the bytes at hand.
        std::size_t length;
    };

    /// Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(MessagePackReader& reader);
        ~Nesting() { --_reader._depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        MessagePackReader& _reader;
    };

    static constexpr int kUntrustedMaxDepth = 500;

    explicit MessagePackReader(ByteView bytes, int maxDepth = kUntrustedMaxDepth) : _rest(bytes), _maxDepth(maxDepth) {}

    /// The bytes not read yet.
    ByteView rest() const { return _rest; }
    Kind nextKind() const;

    bool TryReadNil();
    bool ReadBool();
    /// Takes every integer form whose value fits T.
    template <std::integral T>
    T ReadInteger() {
        const std::int64_t value = ReadInt64();
        if (!std::in_range<T>(value)) ThrowOverflow();
        return static_cast<T>(value);
    }
    /// Also takes float 64 and every integer form.
    float ReadFloat();
    std::string ReadString();
    ByteView ReadBin();
    ExtensionHeader ReadExtensionHeader();
    /// The count never exceeds the bytes that remain.
    std::size_t ReadArrayHeader();
    std::size_t ReadMapHeader();
    ByteView ReadRaw(std::size_t length);
    /// Passes over one whole value of any kind, and returns its bytes.
    ByteView Skip();

private:
    [[noreturn]] static void ThrowOverflow();
    std::uint8_t TakeCode(Kind expected);
    std::uint64_t TakeUnsigned(int width);
    std::size_t TakeCount(Kind kind, std::uint8_t fixCode, std::uint8_t code16);
    std::int64_t ReadInt64();
    void SkipNested(std::size_t count);

    ByteView _rest;
    int _maxDepth;
    int _depth = 0;
};

}  // namespace inkpaw
