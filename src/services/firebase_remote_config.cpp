#include "services/firebase_remote_config.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/application.hpp"
#include "platform/clients/remote_config_client.hpp"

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

/// Takes quoted and plain values alike. A missing member leaves the field as it is; an unreadable one gives false.
template <class T>
bool ReadMember(const nlohmann::json& object, const char* name, std::optional<T> (*parse)(std::string_view), T& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (member->is_structured()) return false;

    const std::optional<T> value = parse(member->is_string() ? member->template get<std::string>() : member->dump());
    if (value) field = *value;
    return value.has_value();
}

std::optional<_DataConfigShowInterInteraction> ParseRecord(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    _DataConfigShowInterInteraction record;
    const bool isRead = json.is_object() && ReadMember(json, "bool_enable", ParseBool, record.bool_enable) &&
                        ReadMember(json, "int_start_timer", ParseInt, record.int_start_timer) &&
                        ReadMember(json, "int_inactive_time", ParseInt, record.int_inactive_time);
    if (!isRead) return std::nullopt;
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
    return ParseInt(GetValueRemoteConfigTypeString(nameEvent, {})).value_or(defaultValue);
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
