#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/clients/analytics_client.hpp"
#include "platform/clients/social_client.hpp"

namespace inkpaw {

class Application;
class Container;

/// Stands in for the analytics and the social service: each event becomes a line of `events.jsonl` and goes no further.
/// One that cannot be written is lost, as it would be on a bad connection.
class LocalEventLog final : public AnalyticsClient, public SocialClient {
public:
    /// A file that would outgrow this becomes `events.old.jsonl`, in place of the one before.
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{256} * 1024;

    explicit LocalEventLog(const std::filesystem::path& dataDir) : _file(dataDir / "events.jsonl") {}
    void Inject(Container& container);

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Action onComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     std::span<const AnalyticsParameter> parameters) override;

private:
    void Record(std::string_view service, std::string_view name, std::optional<float> value,
                std::span<const AnalyticsParameter> parameters) const;
    void Append(const std::string& line) const;

    std::filesystem::path _file;
    Application* _application = nullptr;
    bool _isInitialized = false;
    /// Whether it has been said that the events are not kept.
    mutable bool _hasToldOfFailure = false;
};

}  // namespace inkpaw
