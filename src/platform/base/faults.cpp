/*
 * Records a caught exception for `Guard`: count, text, then the printed line.
 */
#include "platform/base/faults.hpp"

#include <fmt/core.h>

namespace inkpaw {

void Faults::Report(const std::exception& error) {
    ++_count;
    _last = error.what();
    fmt::print(stderr, "inkpaw: error in a callback: {}\n", _last);
}

}  // namespace inkpaw
