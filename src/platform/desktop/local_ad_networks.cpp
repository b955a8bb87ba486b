#include "platform/desktop/local_ad_networks.hpp"

#include <utility>

#include "platform/application.hpp"
#include "platform/desktop/placeholder_ads.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr int kSecondNetworkLoadFrames = 5 * kFramesPerSecond;

// The scope is checked when the action runs, not when it is wrapped, so a receiver that dies while
// the ad is up is not called.
Action While(const Scope& scope, Action action) {
    return [scope, action = std::move(action)] {
        if (scope.alive()) RunIfSet(action);
    };
}

}  // namespace

class LocalFirstAdNetwork::LocalBanner final : public Banner {
public:
    explicit LocalBanner(LocalFirstAdNetwork& network) : _network(network) {}

    void Load() override { _isLoaded = _network._application->IsOnline(); }
    // A banner that did not load passes false here, which hides the placeholder instead of leaving
    // it as it was.
    void Show() override { _network._placeholders->SetBannerShown(_isLoaded); }
    void Hide() override { _network._placeholders->SetBannerShown(false); }

private:
    LocalFirstAdNetwork& _network;
    bool _isLoaded = false;
};

class LocalFirstAdNetwork::LocalAd final : public Ad {
public:
    LocalAd(LocalFirstAdNetwork& network, AdKind kind, Events events)
        : _network(network), _kind(kind), _events(std::move(events)) {}

    // Loading again while offline drops an ad that was loaded before.
    void Load() override { _isLoaded = _network._application->IsOnline(); }
    bool IsLoaded() const override { return _isLoaded; }
    void Destroy() override { _isLoaded = false; }

    void Show() override {
        // The exchange spends the ad whether or not the placeholder can be shown, so a second
        // `Show` without a new `Load` raises `failedToShow` and does not ask for a placeholder.
        const bool isShown =
            std::exchange(_isLoaded, false) &&
            _network._placeholders->Show(_kind, Raising(_events.earnedReward), Raising(_events.closed));
        _network.Raise(isShown ? _events.opening : _events.failedToShow);
    }

private:
    Action Raising(const Action& event) const {
        // Holds a copy of the event and a reference to the network, but nothing of the ad, which
        // may thus be destroyed before the event comes.
        return [&network = _network, event] { network.Raise(event); };
    }

    LocalFirstAdNetwork& _network;
    AdKind _kind;
    Events _events;
    bool _isLoaded = false;
};

LocalFirstAdNetwork::LocalFirstAdNetwork(bool useThread) {
    if (useThread) _thread.emplace();
}

void LocalFirstAdNetwork::Inject(Container& container) {
    container.Fill(_placeholders, _application);
}

void LocalFirstAdNetwork::Initialize(Action onComplete) {
    Raise(std::move(onComplete));
}

std::unique_ptr<FirstAdNetwork::Banner> LocalFirstAdNetwork::CreateBanner(const std::string& /*id*/) {
    return std::make_unique<LocalBanner>(*this);
}

std::unique_ptr<FirstAdNetwork::Ad> LocalFirstAdNetwork::CreateInterstitial(const std::string& /*id*/, Events events) {
    return std::make_unique<LocalAd>(*this, AdKind::Interstitial, std::move(events));
}

std::unique_ptr<FirstAdNetwork::Ad> LocalFirstAdNetwork::CreateRewarded(const std::string& /*id*/, Events events) {
    return std::make_unique<LocalAd>(*this, AdKind::Video, std::move(events));
}

// With a thread, the event runs there and its handler must allow for that; without one, it has run
// by the time this returns.
void LocalFirstAdNetwork::Raise(Action event) {
    if (_thread) {
        _thread->Post(std::move(event));
    } else {
        RunIfSet(std::move(event));
    }
}

class LocalSecondAdNetwork::LocalAd final : public Ad {
public:
    LocalAd(LocalSecondAdNetwork& network, AdKind kind) : _network(network), _kind(kind) {}

    void Register(GameObject& receiver, Callbacks callbacks) override {
        _receiver = receiver.lifetime();
        _callbacks = std::move(callbacks);
    }

    void Load() override {
        // Offline, an earlier ready frame stays as it is; online, a new call starts the wait
        // again. Loaded at frame 100, the ad is valid from frame 100 + `kSecondNetworkLoadFrames`.
        if (_network._application->IsOnline()) _readyFrame = _network._time->frame() + kSecondNetworkLoadFrames;
    }

    bool IsValid() const override { return _readyFrame && _network._time->frame() >= *_readyFrame; }
    void Dispose() override { _readyFrame.reset(); }

    void Show() override {
        const bool isShown = IsValid() && _network._placeholders->Show(_kind, While(_receiver, _callbacks.complete),
                                                                       While(_receiver, _callbacks.didClose));
        // Cleared before the callback below, so that a callback which calls `Load` keeps its new
        // ready frame.
        _readyFrame.reset();
        RunIfSet(isShown ? _callbacks.willLogImpression : _callbacks.failedToShow);
    }

private:
    LocalSecondAdNetwork& _network;
    AdKind _kind;
    Scope _receiver;
    Callbacks _callbacks;
    std::optional<std::int64_t> _readyFrame;
};

void LocalSecondAdNetwork::Inject(Container& container) {
    container.Fill(_placeholders, _application, _time);
}

std::unique_ptr<SecondAdNetwork::Ad> LocalSecondAdNetwork::CreateInterstitial(const std::string& /*placement*/) {
    return std::make_unique<LocalAd>(*this, AdKind::Interstitial);
}

std::unique_ptr<SecondAdNetwork::Ad> LocalSecondAdNetwork::CreateRewardedVideo(const std::string& /*placement*/) {
    return std::make_unique<LocalAd>(*this, AdKind::Video);
}

}  // namespace inkpaw
