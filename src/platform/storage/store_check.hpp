#pragma once

#include <cstdint>

#include "platform/storage/bytes.hpp"

// The player's store on disk is its map behind a header that carries a check of the map, so that damage anywhere in
// the file is found instead of being read as other values. No single changed bit in the header can make it look like
// the bare map that versions before the check wrote, which is still read.

namespace inkpaw {

/// CRC-32, as zip and PNG have it.
std::uint32_t Crc32(ByteView bytes);

/// The map, behind its header.
Bytes WithCheck(ByteView map);

/// The map inside what `WithCheck` made, or a bare map as it stands. Anything else, and a map that fails its check, is
/// a `DecodeError`.
ByteView WithoutCheck(ByteView stored);

}  // namespace inkpaw
