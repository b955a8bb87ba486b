#pragma once

#include <cstdint>

namespace inkpaw {

/// The finger's traces in shop order: plain, sparkles, rainbow.
enum class _SkinTrace : std::uint8_t { Default, Trace2, Trace3 };

}  // namespace inkpaw
