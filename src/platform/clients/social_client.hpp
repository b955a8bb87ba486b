#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/base/event.hpp"
#include "platform/clients/analytics_client.hpp"

namespace inkpaw {

/// The social service. It calls back on the main thread, and sending never fails.
class SocialClient {
public:
    virtual ~SocialClient() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` runs on success and on failure. `onHide` runs when the service covers the game or uncovers it.
    virtual void Initialize(Action onComplete, std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace inkpaw
