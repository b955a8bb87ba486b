#pragma once

#include <optional>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "platform/storage/bytes.hpp"

// A level or hint file is a save file with one key, whose value is the framed record.

namespace inkpaw {

Bytes ToFileBytes(const _DataMap& level);
Bytes ToFileBytes(const _DataLineHint& hints);

/// Reads a `_DataMap` or a `_DataLineHint`. Damage, and a file of the other kind, is a `DecodeError`.
template <class Record>
std::optional<Record> FromFileBytes(ByteView file) = delete;
template <>
std::optional<_DataMap> FromFileBytes(ByteView file);
template <>
std::optional<_DataLineHint> FromFileBytes(ByteView file);

}  // namespace inkpaw
