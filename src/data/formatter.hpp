#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/storage/message_pack_reader.hpp"
#include "platform/storage/message_pack_writer.hpp"

// The building blocks of record codecs. A codec has a static `Write(writer, value)` and a static `Read(reader)`.
// A record gets one by listing its fields in their stored order:
//
//     using PointFormatter = RecordFormatter<Point, &Point::x, &Point::y>;
//     template <> struct GeneratedResolver<Point> : PointFormatter {};

namespace inkpaw {

/// The codecs of primitives, vectors and collections.
template <class T>
struct StandardResolver;

/// The codec of T: the game's own where one is declared, the standard one otherwise.
template <class T>
struct GeneratedResolver : StandardResolver<T> {};

template <class T>
void Encode(MessagePackWriter& writer, const T& value) {
    GeneratedResolver<T>::Write(writer, value);
}

template <class T>
T Decode(MessagePackReader& reader) {
    return GeneratedResolver<T>::Read(reader);
}

/// An array of the fields. Extra elements are skipped and missing ones stay zero, so that old and new files both load.
template <class Record, auto... Fields>
struct FieldArrayFormatter {
    static void Write(MessagePackWriter& writer, const Record& record) {
        writer.WriteArrayHeader(sizeof...(Fields));
        (Encode(writer, record.*Fields), ...);
    }

    static Record Read(MessagePackReader& reader) {
        std::size_t left = reader.ReadArrayHeader();
        const MessagePackReader::Nesting nesting{reader};
        Record record{};
        const auto readField = [&]<class Field>(Field& field) {
            if (left == 0) return;
            field = Decode<Field>(reader);
            --left;
        };
        (readField(record.*Fields), ...);
        for (; left > 0; --left) reader.Skip();
        return record;
    }
};

/// An absent entry of a list reads as an empty record, which keeps the later entries at their indexes.
template <class Record, auto... Fields>
struct RecordFormatter : FieldArrayFormatter<Record, Fields...> {
    static Record Read(MessagePackReader& reader) {
        return reader.TryReadNil() ? Record{} : FieldArrayFormatter<Record, Fields...>::Read(reader);
    }
};

template <class Vector, auto... Components>
struct VectorFormatter : FieldArrayFormatter<Vector, Components...> {
    static Vector Read(MessagePackReader& reader) {
        if (reader.TryReadNil()) throw DecodeError("typecode is null, struct not supported");
        return FieldArrayFormatter<Vector, Components...>::Read(reader);
    }
};

/// Any byte is kept, also one that the enumeration has no name for.
template <class Enum>
struct EnumFormatter {
    static void Write(MessagePackWriter& writer, Enum value) { writer.WriteInteger(static_cast<std::uint8_t>(value)); }
    static Enum Read(MessagePackReader& reader) { return static_cast<Enum>(reader.ReadInteger<std::uint8_t>()); }
};

template <>
struct StandardResolver<bool> {
    static void Write(MessagePackWriter& writer, bool value) { writer.WriteBool(value); }
    static bool Read(MessagePackReader& reader) { return reader.ReadBool(); }
};

template <std::integral T>
struct StandardResolver<T> {
    static void Write(MessagePackWriter& writer, T value) { writer.WriteInteger(value); }
    static T Read(MessagePackReader& reader) { return reader.ReadInteger<T>(); }
};

template <>
struct StandardResolver<float> {
    static void Write(MessagePackWriter& writer, float value) { writer.WriteFloat(value); }
    static float Read(MessagePackReader& reader) { return reader.ReadFloat(); }
};

template <>
struct StandardResolver<Vector2> : VectorFormatter<Vector2, &Vector2::x, &Vector2::y> {};

template <>
struct StandardResolver<Vector3> : VectorFormatter<Vector3, &Vector3::x, &Vector3::y, &Vector3::z> {};

template <>
struct StandardResolver<Quaternion>
    : VectorFormatter<Quaternion, &Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w> {};

template <class T>
struct StandardResolver<std::optional<T>> {
    static void Write(MessagePackWriter& writer, const std::optional<T>& value) {
        value ? Encode(writer, *value) : writer.WriteNil();
    }

    static std::optional<T> Read(MessagePackReader& reader) {
        if (reader.TryReadNil()) return std::nullopt;
        return Decode<T>(reader);
    }
};

template <class T>
struct StandardResolver<std::vector<T>> {
    /// One stored byte can stand for a whole record, so the bytes at hand are not bound enough.
    static constexpr std::size_t kMaxCount = std::size_t{16} * 1024 * 1024 / sizeof(T);

    static void Write(MessagePackWriter& writer, const std::vector<T>& list) {
        writer.WriteArrayHeader(list.size());
        for (const T& element : list) Encode(writer, element);
    }

    static std::vector<T> Read(MessagePackReader& reader) {
        if (reader.TryReadNil()) return {};
        const std::size_t count = reader.ReadArrayHeader();
        if (count > kMaxCount) throw DecodeError("a list in the record is too long");
        const MessagePackReader::Nesting nesting{reader};
        std::vector<T> list(count);
        for (T& element : list) element = Decode<T>(reader);
        return list;
    }
};

template <class T>
struct StandardResolver<std::map<std::string, T>> {
    static void Write(MessagePackWriter& writer, const std::map<std::string, T>& dictionary) {
        writer.WriteMapHeader(dictionary.size());
        for (const auto& [key, value] : dictionary) {
            writer.WriteString(key);
            Encode(writer, value);
        }
    }

    static std::map<std::string, T> Read(MessagePackReader& reader) {
        std::map<std::string, T> dictionary;
        if (reader.TryReadNil()) return dictionary;
        const MessagePackReader::Nesting nesting{reader};
        for (std::size_t left = reader.ReadMapHeader(); left > 0; --left) {
            std::string key = reader.ReadString();
            dictionary[std::move(key)] = Decode<T>(reader);
        }
        return dictionary;
    }
};

}  // namespace inkpaw
