#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace inkpaw {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Stored bytes are damaged, or hold something other than what was asked for.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace inkpaw
