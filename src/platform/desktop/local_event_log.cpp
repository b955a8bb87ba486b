/*
 * Writes analytics and social events as JSON, one object to a line, in one file. Both kinds meet
 * in `Record`, which builds the line, and `Append` stores it, moves a full file aside and keeps
 * write failures from the caller. `Inject` must come before the first event, since each line takes
 * its time from the application.
 */
#include "platform/desktop/local_event_log.hpp"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/application.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

// The time is local already, so it is split into fields without applying a zone.
std::string ToText(std::chrono::local_seconds time) {
    // A count of 3661 seconds ends in `T01:01:01`, with no zone after it.
    return fmt::format("{:%FT%T}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

}  // namespace

void LocalEventLog::Inject(Container& container) {
    container.Fill(_application);
}

void LocalEventLog::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Record("analytics", name, std::nullopt, parameters);
}

void LocalEventLog::Initialize(Action onComplete, std::function<void(bool)> /*onHide*/) {
    // Set before the callback, which runs within this call and so already finds the service
    // initialized.
    _isInitialized = true;
    RunIfSet(std::move(onComplete));
}

void LocalEventLog::ActivateApp() {
    LogAppEvent("activate_app", std::nullopt, {});
}

void LocalEventLog::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                std::span<const AnalyticsParameter> parameters) {
    Record("social", name, valueToSum, parameters);
}

void LocalEventLog::Record(std::string_view service, std::string_view name, std::optional<float> value,
                           std::span<const AnalyticsParameter> parameters) const {
    // The ordered type keeps the keys as inserted, so lines begin with the time.
    nlohmann::ordered_json line{{"time", ToText(_application->Now())}, {"service", service}, {"event", name}};
    if (value) line["value"] = *value;
    for (const AnalyticsParameter& parameter : parameters) {
        // The `parameters` member appears only when there is at least one; of two with the same
        // name, the later value stays.
        std::visit([&](const auto& held) { line["parameters"][parameter.name] = held; }, parameter.value);
    }
    Append(line.dump() + '\n');
}

void LocalEventLog::Append(const std::string& line) const {
    const ByteView bytes{reinterpret_cast<const std::uint8_t*>(line.data()), line.size()};
    try {
        // False means that the line would take the file past the limit; the file is then renamed,
        // and the second call starts a new one.
        if (AppendToFile(_file, bytes, kMaxBytes)) return;
        std::filesystem::rename(_file, _file.parent_path() / "events.old.jsonl");
        AppendToFile(_file, bytes, kMaxBytes);
    } catch (const std::exception& error) {
        // Not through the log, which is off in a player's game. Once is enough: the next would say the same.
        if (!std::exchange(_hasToldOfFailure, true))
            fmt::print(stderr, "inkpaw: events are not kept: {}\n", error.what());
    }
}

}  // namespace inkpaw
