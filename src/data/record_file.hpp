#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "platform/storage/bytes.hpp"

// A level or hint file is a save file with one key, whose value is the framed record.

namespace inkpaw {

// A real level has at most a dozen objects, a few hundred points in its outlines and four hints of two dozen points.
// A file far past that is refused by the writers and rejected by the readers, before it can stall the game.
inline constexpr std::size_t kMaxLevelObjects = 255;
inline constexpr std::size_t kMaxLevelPoints = 4096;
inline constexpr std::size_t kMaxHintLines = 255;
inline constexpr std::size_t kMaxHintPoints = 4096;

/// Why the record is too large for a file, or nothing.
std::optional<std::string> WhyTooLarge(const _DataMap& level);
std::optional<std::string> WhyTooLarge(const _DataLineHint& hints);

/// The framed record, as the files hold it. One that is too large throws `std::runtime_error`.
Bytes RecordBytes(const _DataMap& level);
Bytes RecordBytes(const _DataLineHint& hints);

Bytes ToFileBytes(const _DataMap& level);
Bytes ToFileBytes(const _DataLineHint& hints);

/// Reads a `_DataMap` or a `_DataLineHint`. Damage, a record that is too large, and a file of the other kind are a
/// `DecodeError`.
template <class Record>
std::optional<Record> FromFileBytes(ByteView file) = delete;
template <>
std::optional<_DataMap> FromFileBytes(ByteView file);
template <>
std::optional<_DataLineHint> FromFileBytes(ByteView file);

/// Whether the game can build the level: it is present, not too large, has the record of its main character, a cat
/// of a known kind, a theme and outlines that the builder knows, and every number in reach. Otherwise a `DecodeError`
/// says what is wrong.
void RequirePlayable(const std::optional<_DataMap>& record);
/// Whether every point of the hints is in reach; a `DecodeError` names the first that is not.
void RequireInReach(const std::optional<_DataLineHint>& record);

}  // namespace inkpaw
