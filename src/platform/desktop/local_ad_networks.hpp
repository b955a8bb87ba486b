#pragma once

#include <optional>

#include "platform/clients/first_ad_network.hpp"
#include "platform/clients/second_ad_network.hpp"
#include "platform/desktop/event_thread.hpp"

namespace inkpaw {

class Application;
class Container;
class PlaceholderAds;
class Time;

/// Stands in for the first ad network with placeholders. Online, its ads are loaded at once.
class LocalFirstAdNetwork final : public FirstAdNetwork {
public:
    /// With `useThread`, events are raised from a thread of its own, as a real client raises them.
    explicit LocalFirstAdNetwork(bool useThread);
    void Inject(Container& container);

    void Initialize(Action onComplete) override;
    void SetConsent(Partner /*partner*/, bool /*isGiven*/) override {}
    std::unique_ptr<Banner> CreateBanner(const std::string& id) override;
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id, Events events) override;
    std::unique_ptr<Ad> CreateRewarded(const std::string& id, Events events) override;

private:
    class LocalBanner;
    class LocalAd;

    void Raise(Action event);

    PlaceholderAds* _placeholders = nullptr;
    Application* _application = nullptr;
    std::optional<EventThread> _thread;
};

/// Stands in for the second ad network with placeholders. Its ads take a few seconds to load, during which the first
/// network gets its turn.
class LocalSecondAdNetwork final : public SecondAdNetwork {
public:
    void Inject(Container& container);

    void Initialize() override {}
    std::unique_ptr<Ad> CreateInterstitial(const std::string& placement) override;
    std::unique_ptr<Ad> CreateRewardedVideo(const std::string& placement) override;

private:
    class LocalAd;

    PlaceholderAds* _placeholders = nullptr;
    Application* _application = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
