/*
 * Passes each line to the current capture, or else to standard error if enabled.
 */
#include "platform/base/log.hpp"

#include <utility>

#include <fmt/core.h>

namespace inkpaw {
namespace {

bool isEnabled = true;
LogCapture::Sink currentSink;

}  // namespace

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (currentSink) {
        currentSink(level, text);
    } else if (isEnabled) {
        fmt::print(stderr, "{}{}\n", level == LogLevel::Error ? "error: " : "", text);
    }
}

LogCapture::LogCapture(Sink sink) : _outer(std::exchange(currentSink, std::move(sink))) {}

// Captures nest: each puts back the sink it replaced, so they must end in the reverse order of
// their creation.
LogCapture::~LogCapture() {
    currentSink = std::move(_outer);
}

}  // namespace inkpaw
