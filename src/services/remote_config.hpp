#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inkpaw {

/// The keys on the remote-config service. The first two really do cross over, and the values stored there follow suit.
struct _NameEventFirebaseRemoteConfig {
    static constexpr std::string_view nameEventRemoteConfigTimeShowInter = "config_map_start_show_inter";
    static constexpr std::string_view nameEventRemoteConfigMapStartShowInter = "config_time_show_inter";
    static constexpr std::string_view nameEventRemoteConfigShowInterInteractionKeyAndroid = "android_inactive_ads";
    static constexpr std::string_view nameEventRemoteConfigShowInterInteractionKeyIOS = "ios_inactive_ads";
};

/// When an idle player is shown an interstitial.
struct _DataConfigShowInterInteraction {
    bool bool_enable = false;
    /// Seconds from the game's first start until this begins.
    int int_start_timer = 0;
    /// Seconds without a touch.
    int int_inactive_time = 0;

    bool operator==(const _DataConfigShowInterInteraction&) const = default;
};

/// Remote values that never fail to read: offline, and on any error, the default comes back.
class _IRemoteConfigGetValueable {
public:
    virtual ~_IRemoteConfigGetValueable() = default;
    virtual int GetValueRemoteConfigTypeInt(std::string_view nameEvent, int defaultValue) const = 0;
    /// Empty, not the default, for a key without a value.
    virtual std::string GetValueRemoteConfigTypeString(std::string_view nameEvent,
                                                       std::string_view defaultValue) const = 0;
};

/// A remote record; none when the service holds no value for it.
template <class T>
class _IRemoteConfigTValueable {
public:
    virtual ~_IRemoteConfigTValueable() = default;
    virtual std::optional<T> GetValueRemoteConfigTypeT() const = 0;
};

}  // namespace inkpaw
