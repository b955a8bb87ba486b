#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace inkpaw {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The analytics service. Delivery is its concern: sending never fails.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace inkpaw
