/*
 * Plays the parts of two ad networks, analytics, a social service and remote config, so that a
 * test can steer them and see what they were asked. Both networks write into one shared
 * `AdScript`: the test marks identifiers as ready, the game loads and shows ads, and the test then
 * answers for the network through `Raise`. Showing an ad raises no event by itself, so nothing
 * closes or rewards until the test says so. `Bind` puts the doubles in a container under the
 * interfaces they implement.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clients/first_ad_network.hpp"
#include "platform/clients/remote_config_client.hpp"
#include "platform/clients/second_ad_network.hpp"
#include "platform/clients/social_client.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

enum class AdEvent : std::uint8_t { Open, Reward, Close, Fail, Leave, Destroy };

/// What the two scripted networks have been asked, and the strings by which a test plays their ads.
struct AdScript {
    /// The identifiers whose ads are ready once they have been loaded.
    std::set<std::string> ready;
    // Counts a load even when its identifier is not in `ready`, so a test can count retries that
    // came to nothing.
    std::map<std::string, int> loads;
    std::vector<std::string> shown;
    // Replaced whole at each show, and empty before the first one.
    std::map<AdEvent, Action> eventsOfLastShown;
    bool isBannerShown = false;

    // `at` throws `std::out_of_range` for an event that the last ad has no entry for: `Leave` on
    // an ad of the second network, `Destroy` on one of the first.
    void Raise(AdEvent event) const { RunIfSet(eventsOfLastShown.at(event)); }
};

// Serves both networks: the first passes its callbacks to the constructor, while the second hands
// them over later through `Register`.
class ScriptedAd final : public FirstAdNetwork::Ad, public SecondAdNetwork::Ad {
public:
    ScriptedAd(AdScript& script, std::string id, std::map<AdEvent, Action> events = {})
        : _script(script), _id(std::move(id)), _events(std::move(events)) {}

    void Register(GameObject&, SecondAdNetwork::Callbacks callbacks) override {
        _events = {{AdEvent::Open, callbacks.willLogImpression},
                   {AdEvent::Reward, callbacks.complete},
                   {AdEvent::Close, callbacks.didClose},
                   {AdEvent::Fail, callbacks.failedToShow},
                   {AdEvent::Destroy, callbacks.screenDestroyed}};
    }
    void Load() override {
        ++_script.loads[_id];
        _isLoaded = true;
    }
    void Show() override {
        // Showing uses the load up, so the ad must be loaded again before it counts as ready.
        _isLoaded = false;
        _script.shown.push_back(_id);
        // A copy, so the entries can still be raised once the ad object itself is gone.
        _script.eventsOfLastShown = _events;
    }
    // `ready` is looked up at each call, so a test can grant or withdraw an ad after it was
    // loaded.
    bool IsLoaded() const override { return _isLoaded && _script.ready.contains(_id); }
    bool IsValid() const override { return IsLoaded(); }
    void Destroy() override { _isLoaded = false; }
    void Dispose() override { _isLoaded = false; }

private:
    AdScript& _script;
    std::string _id;
    std::map<AdEvent, Action> _events;
    bool _isLoaded = false;
};

struct ScriptedFirstNetwork final : FirstAdNetwork {
    struct ScriptedBanner final : Banner {
        explicit ScriptedBanner(AdScript& adScript) : script(adScript) {}
        void Load() override {}
        void Show() override { script.isBannerShown = true; }
        void Hide() override { script.isBannerShown = false; }

        AdScript& script;
    };

    explicit ScriptedFirstNetwork(AdScript& adScript) : script(adScript) {}

    // Completes before it returns, so the caller must be ready for the callback by then.
    void Initialize(Action onComplete) override { onComplete(); }
    void SetConsent(Partner partner, bool isGiven) override { consents[partner] = isGiven; }
    std::unique_ptr<Banner> CreateBanner(const std::string&) override {
        return std::make_unique<ScriptedBanner>(script);
    }
    std::unique_ptr<Ad> CreateRewarded(const std::string& id, Events events) override {
        return CreateInterstitial(id, events);
    }
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id, Events events) override {
        return std::make_unique<ScriptedAd>(script, id,
                                            std::map<AdEvent, Action>{{AdEvent::Open, events.opening},
                                                                      {AdEvent::Reward, events.earnedReward},
                                                                      {AdEvent::Close, events.closed},
                                                                      {AdEvent::Fail, events.failedToShow},
                                                                      {AdEvent::Leave, events.leavingApplication}});
    }

    AdScript& script;
    std::map<Partner, bool> consents;
};

struct ScriptedSecondNetwork final : SecondAdNetwork {
    explicit ScriptedSecondNetwork(AdScript& adScript) : script(adScript) {}

    void Initialize() override {}
    std::unique_ptr<Ad> CreateRewardedVideo(const std::string& id) override { return CreateInterstitial(id); }
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id) override {
        // Has no events until `Register`; shown before that, it leaves nothing to raise.
        return std::make_unique<ScriptedAd>(script, id);
    }

    AdScript& script;
};

/// Notes the names of events; those for the social service as "social NAME".
struct ScriptedEvents final : AnalyticsClient, SocialClient {
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter>) override { names.emplace_back(name); }
    void LogAppEvent(std::string_view name, std::optional<float>, std::span<const AnalyticsParameter>) override {
        // Both services share one list, which keeps their order: "a" logged to each gives "a",
        // "social a".
        names.push_back("social " + std::string{name});
    }
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { ++activations; }
    void Initialize(Action complete, std::function<void(bool)> hide) override {
        // Held, not run: the test decides when to call it, and sets `isInitialized` itself.
        onComplete = std::move(complete);
        onHide = std::move(hide);
    }

    std::vector<std::string> names;
    bool isInitialized = false;
    int activations = 0;
    Action onComplete;
    std::function<void(bool)> onHide;
};

struct ScriptedRemoteConfig final : RemoteConfigClient {
    void SetDeveloperMode(bool) override {}
    void Fetch(std::chrono::seconds, Action onEnd) override { onEnd(); }
    void ActivateFetched() override {}
    std::string GetValue(std::string_view key) const override {
        if (isBroken) throw std::runtime_error("the client is broken");
        const auto found = values.find(std::string{key});
        // An unknown key reads the same as one stored with an empty value.
        return found == values.end() ? "" : found->second;
    }

    std::map<std::string, std::string> values;
    bool isBroken = false;
};

struct ScriptedClients {
    // Must stay above the networks, which are initialized in declaration order with a reference to
    // it.
    AdScript ads;
    ScriptedFirstNetwork first{ads};
    ScriptedSecondNetwork second{ads};
    ScriptedEvents events;
    ScriptedRemoteConfig config;

    void Bind(Container& platform) {
        platform.BindInstance<FirstAdNetwork>(first);
        platform.BindInstance<SecondAdNetwork>(second);
        platform.BindInstance<AnalyticsClient>(events);
        platform.BindInstance<SocialClient>(events);
        platform.BindInstance<RemoteConfigClient>(config);
    }
};

}  // namespace inkpaw
