#include "services/firebase_remote_config.hpp"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/application.hpp"
#include "platform/clients/remote_config_client.hpp"
#include "platform/storage/json_text.hpp"

namespace inkpaw {
namespace {

constexpr std::string_view kDefaultRecordText =
    R"({"bool_enable":"true", "int_start_timer":"86400", "int_inactive_time":"30"})";
constexpr _DataConfigShowInterInteraction kFallbackRecord{true, 10, 10};

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;

    const char* const end = text.data() + text.find_last_not_of(kBlanks) + 1;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

/// The least value that a key can mean: a time or a level below 0 cannot be, nor can an idle time under a second, which
/// would bring the interstitial back at once. Any other key takes any number.
int LeastMeant(std::string_view key) {
    using Names = _NameEventFirebaseRemoteConfig;
    if (key == "int_inactive_time") return 1;
    if (key == "int_start_timer" || key == Names::nameEventRemoteConfigTimeShowInter ||
        key == Names::nameEventRemoteConfigMapStartShowInter) {
        return 0;
    }
    return std::numeric_limits<int>::min();
}

/// Not through the log, which is off in a player's game.
void SayNotUsed(std::string_view key, std::string_view why, std::string_view instead) {
    fmt::print(stderr, "inkpaw: the remote value {} {}, so {} is used\n", key, why, instead);
}

/// A value that cannot be meant is a failed read, as text that is no number is.
std::optional<int> ParseMeantInt(std::string_view key, std::string_view text, std::string_view instead) {
    const std::optional<int> value = ParseInt(text);
    if (!value || *value >= LeastMeant(key)) return value;
    SayNotUsed(key, fmt::format("of {} cannot be meant", *value), instead);
    return std::nullopt;
}

std::string MemberText(const nlohmann::json& member) {
    return member.is_string() ? member.get<std::string>() : member.dump();
}

/// Takes quoted and plain values alike. A missing member leaves the field as it is; an unreadable one gives false.
template <class T, class Parse>
bool ReadMember(const nlohmann::json& object, const char* name, Parse parse, T& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (member->is_structured()) return false;

    const std::optional<T> value = parse(MemberText(*member));
    if (value) field = *value;
    return value.has_value();
}

std::optional<_DataConfigShowInterInteraction> ParseRecord(std::string_view text) {
    nlohmann::json json;
    try {
        json = ParseJson(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        SayNotUsed(_NameEventFirebaseRemoteConfig::nameEventRemoteConfigShowInterInteractionKeyAndroid,
                   fmt::format("is not read ({})", error.what()), "the fallback record");
        return std::nullopt;
    }
    _DataConfigShowInterInteraction record;
    const auto meant = [](const char* key) {
        return [key](std::string_view value) { return ParseMeantInt(key, value, "the fallback record"); };
    };
    const bool isRead = json.is_object() && ReadMember(json, "bool_enable", ParseBool, record.bool_enable) &&
                        ReadMember(json, "int_start_timer", meant("int_start_timer"), record.int_start_timer) &&
                        ReadMember(json, "int_inactive_time", meant("int_inactive_time"), record.int_inactive_time);
    if (!isRead) return std::nullopt;
    // A watcher that is on needs its idle time: left out, it would be none at all.
    if (record.bool_enable && record.int_inactive_time < LeastMeant("int_inactive_time")) {
        SayNotUsed("int_inactive_time", "is missing", "the fallback record");
        return std::nullopt;
    }
    return record;
}

}  // namespace

void _FirebaseRemoteConfig::Inject(Container& container) {
    container.Fill(_client, _application);
}

void _FirebaseRemoteConfig::InitFirebaseRemoteConfig() {
    _client->SetDeveloperMode(true);
    _client->Fetch(std::chrono::seconds::zero(), [client = _client] { client->ActivateFetched(); });
}

int _FirebaseRemoteConfig::GetValueRemoteConfigTypeInt(std::string_view nameEvent, int defaultValue) const {
    return ParseMeantInt(nameEvent, GetValueRemoteConfigTypeString(nameEvent, {}), std::to_string(defaultValue))
        .value_or(defaultValue);
}

std::string _FirebaseRemoteConfig::GetValueRemoteConfigTypeString(std::string_view nameEvent,
                                                                  std::string_view defaultValue) const {
    if (!_application->IsOnline()) return std::string{defaultValue};
    try {
        return _client->GetValue(nameEvent);
    } catch (const std::exception&) {
        return std::string{defaultValue};
    }
}

std::optional<_DataConfigShowInterInteraction> _FirebaseRemoteConfig::GetValueRemoteConfigTypeT() const {
    const std::string text = GetValueRemoteConfigTypeString(
        _NameEventFirebaseRemoteConfig::nameEventRemoteConfigShowInterInteractionKeyAndroid, kDefaultRecordText);
    if (text.empty()) return std::nullopt;
    return ParseRecord(text).value_or(kFallbackRecord);
}

}  // namespace inkpaw
