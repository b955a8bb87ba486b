#pragma once

#include <functional>
#include <string_view>

namespace inkpaw {

enum class LogLevel { Info, Error };

/// The process's diagnostic log. Lines go to standard error while it is enabled. Main thread only.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void SetEnabled(bool enabled);

private:
    static void Write(LogLevel level, std::string_view text);
};

/// While it lives, receives every line in place of standard error, whether or not the log is enabled.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink _outer;
};

}  // namespace inkpaw
