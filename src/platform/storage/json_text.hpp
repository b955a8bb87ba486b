#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// How deeply a JSON text may nest its objects and lists: several times what any file that the game or the editor
/// reads or writes needs, and shallow enough that the library's recursive steps (copy, compare, dump) stay small on
/// any thread, at any stack limit.
inline constexpr int kMaxJsonDepth = 32;

/// Every JSON text that the game reads comes through here. Text that nests deeper than `kMaxJsonDepth` is refused with
/// a `std::runtime_error` before any of it is built into a tree; text that is no JSON throws the library's own error.
nlohmann::json ParseJson(std::string_view text);
nlohmann::json ParseJson(ByteView text);

}  // namespace inkpaw
