#pragma once

#include <string>
#include <string_view>

#include "platform/base/log.hpp"

namespace inkpaw {

/// A line of the log with its colour tag taken apart: "<color=red> look</color>" is "look" in "red".
struct LogText {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// Empty for a line without a tag.
    std::string color;

    static LogText Parse(LogLevel level, std::string_view line);

    /// The tools write their warnings as plain lines in red.
    bool isWarning() const { return level == LogLevel::Info && color == "red"; }
};

}  // namespace inkpaw
