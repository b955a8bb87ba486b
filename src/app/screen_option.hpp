#pragma once

#include <string>

#include "platform/screen.hpp"

namespace inkpaw {

/// Reads the value of `--screen`, such as "1080x1920". Throws `std::runtime_error` with a line for the user.
Screen ParseScreen(const std::string& text);

}  // namespace inkpaw
