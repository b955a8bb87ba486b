#pragma once

#include <chrono>
#include <concepts>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// What a save file can hold under a key.
template <class T>
concept Saveable = std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, int> ||
    std::same_as<T, Bytes> || std::same_as<T, std::vector<bool>> || std::same_as<T, std::vector<int>> ||
    std::same_as<T, std::chrono::local_seconds>;

/// Typed values under text keys, stored as one MessagePack map. Changes stay in memory until `Sync`.
/// Damaged bytes, a missing key and a value of another type are each a `DecodeError`.
class SaveFile {
public:
    /// What a save file on disk may take: far more than the player's values or a level.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    SaveFile() = default;
    explicit SaveFile(ByteView bytes);
    /// Starts from what the file holds, or empty when there is none.
    explicit SaveFile(std::filesystem::path path);

    bool KeyExists(std::string_view key) const { return _values.contains(key); }
    /// Whether `Load<T>(key)` would succeed.
    template <Saveable T>
    bool KeyHasType(std::string_view key) const;

    template <Saveable T>
    T Load(std::string_view key) const;
    template <Saveable T>
    T Load(std::string_view key, const T& whenMissing) const {
        return KeyExists(key) ? Load<T>(key) : whenMissing;
    }

    template <Saveable T>
    void Save(std::string_view key, const T& value);

    Bytes ToBytes() const;
    /// Writes atomically to the path that it was made from.
    void Sync() const;

    bool operator==(const SaveFile&) const = default;

private:
    void Parse(ByteView bytes);

    std::filesystem::path _path;
    /// Kept encoded, so that what a later version of the game has stored survives a rewrite.
    std::map<std::string, Bytes, std::less<>> _values;
};

}  // namespace inkpaw
