#pragma once

#include <cstdint>

namespace inkpaw {

/// How often this thread has called `operator new`, which a program that links this has replaced.
std::int64_t AllocationCount();

}  // namespace inkpaw
