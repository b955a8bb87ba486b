/*
 * Serves interstitials and rewarded videos for one set of placement ids. Each request creates an
 * ad, registers its callbacks and starts loading; a show stores the caller's actions in
 * `_handlers`, and the callbacks run them and request the next ad. Both kinds share these actions,
 * so a second show must wait until the first ad has closed.
 */
#include "services/ads_facebook.hpp"

#include <fmt/core.h>

#include "platform/timing/main_thread_queue.hpp"

namespace inkpaw {
namespace {

_IDAds TestIds(const _IDAds& ids) {
    // Keeps the configured id behind the test prefix: an id "12" becomes the prefix followed by
    // "#12".
    const auto prefixed = [](const std::string& id) { return fmt::format("{}#{}", SecondAdNetwork::kTestPrefix, id); };
    return {prefixed(ids.ID_App), prefixed(ids.ID_Banner), prefixed(ids.ID_Inter), prefixed(ids.ID_VideoReward)};
}

}  // namespace

_AdsFacebook::_AdsFacebook(const _IDAds& idAds, GameObject& root, bool testAds, SecondAdNetwork& network,
                           MainThreadQueue& mainThread)
    : _idAds(testAds ? TestIds(idAds) : idAds), _root(root), _network(network), _mainThread(mainThread) {
    _network.Initialize();
    // Fills `inter` and `video`, which the readiness tests and the shows use without a null test.
    RequestInter();
    RequestVideo();
}

void _AdsFacebook::LoadInter() {
    if (!IsInter()) RequestInter();
}

void _AdsFacebook::ShowInter(Action openInter, Action closeInter) {
    _handlers.OpenAdsHandler = std::move(openInter);
    _handlers.CloseAdsHandler = std::move(closeInter);
    // No readiness test here: the caller has to ask `IsInter` first. The actions are stored before
    // `Show`, since a failure may be reported from inside it.
    inter->Show();
}

bool _AdsFacebook::IsInter() {
    return inter->IsValid();
}

void _AdsFacebook::LoadVideo() {
    if (!IsVideo()) RequestVideo();
}

void _AdsFacebook::ShowVideo(Action open, Action close, Action reward) {
    _handlers = {.CloseAdsHandler = std::move(close),
                 .RewardVideoHandler = std::move(reward),
                 .OpenAdsHandler = std::move(open)};
    video->Show();
}

bool _AdsFacebook::IsVideo() {
    return video->IsValid();
}

void _AdsFacebook::RequestInter() {
    SecondAdNetwork::Callbacks callbacks;
    // The impression serves as the opening event, so the caller's open action runs when the
    // network logs it.
    callbacks.willLogImpression = _mainThread.Deferred([this] { _handlers.RunOpen(); });
    callbacks.didClose = [this] { CloseInter(); };
    // Deferred because closing replaces `inter`, while a failure may be reported when its `Show`
    // has not yet returned.
    callbacks.failedToShow = _mainThread.Deferred(callbacks.didClose);
    // The lambda reads `inter` when the callback runs, so after a normal close it sees the next ad
    // and not the one registered here.
    callbacks.screenDestroyed = [this] { CloseDestroyed(inter); };
    inter = _network.CreateInterstitial(_idAds.ID_Inter);
    // Registered before `Load`, so that no event of the loading ad can come before its callbacks
    // are set.
    inter->Register(_root, std::move(callbacks));
    inter->Load();
}

void _AdsFacebook::RequestVideo() {
    SecondAdNetwork::Callbacks callbacks;
    callbacks.willLogImpression = _mainThread.Deferred([this] { _handlers.RunOpen(); });
    callbacks.didClose = _mainThread.Deferred([this] { CloseVideo(); });
    callbacks.failedToShow = [this] { AbandonVideo(); };
    callbacks.screenDestroyed = [this] { CloseDestroyed(video); };
    // Separate from the close: `RunClose` keeps the reward action, so the two may arrive in either
    // order.
    callbacks.complete = [this] { _handlers.RunReward(); };
    video = _network.CreateRewardedVideo(_idAds.ID_VideoReward);
    video->Register(_root, std::move(callbacks));
    video->Load();
}

void _AdsFacebook::CloseInter() {
    _handlers.RunClose();
    RequestInter();
}

void _AdsFacebook::CloseVideo() {
    _handlers.RunClose();
    RequestVideo();
}

// The reward is dropped at once, since the network reports it directly. The close is posted, since a failure can be
// reported from inside `Show`, while the ad that it replaces is still in use.
void _AdsFacebook::AbandonVideo() {
    _handlers.RewardVideoHandler = nullptr;
    _mainThread.Post([this] { CloseVideo(); });
}

// After a normal close `ad` is the next one, which must stay usable.
void _AdsFacebook::CloseDestroyed(const std::unique_ptr<SecondAdNetwork::Ad>& ad) {
    // `RunClose` empties the close action, so an empty one here means that the close has already
    // been handled. One still set means that the screen went away without a close event, and the
    // caller must still be told.
    if (!_handlers.CloseAdsHandler) return;
    _handlers.RunClose();
    ad->Dispose();
}

}  // namespace inkpaw
