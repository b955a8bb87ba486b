#pragma once

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// No record is written or read that is larger than this when encoded; a big level takes a hundredth of it.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{4} * 1024 * 1024;

/// Wraps an encoded value in the LZ4 block-array frame: the blocks' lengths, then each block compressed by itself.
Bytes Frame(ByteView value);

/// The encoded value inside a block-array or single-block frame. Bytes that are neither are the value themselves.
Bytes Unframe(ByteView stored);

}  // namespace inkpaw
