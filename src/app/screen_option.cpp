/*
 * Parses a size in one pass over a stream, then judges syntax and range together, so any bad input
 * gets the same message.
 */
#include "app/screen_option.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace inkpaw {

Screen ParseScreen(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream stream{text};
    stream >> width >> times >> height;
    // "1080x1920" ends exactly at the end of the text. "1080x1920p" leaves a character over, and
    // "50x1920" falls below 100.
    if (!stream || !stream.eof() || times != 'x' || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw std::runtime_error(
            fmt::format("--screen takes WxH, each from {} to {}, such as 1080x1920", kSmallest, kLargest));
    }
    return {{width, height}};
}

}  // namespace inkpaw
