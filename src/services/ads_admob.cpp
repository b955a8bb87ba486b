/*
 * Serves a banner, interstitials and rewarded videos from one network, holding one ad of each
 * kind. Showing an ad stores the caller's actions in `_handlers`; the ad's events come back
 * through the main thread queue, run those actions and request the next ad. Interstitials and
 * videos share that one set of actions, so only one of them may be under way at a time.
 */
#include "services/ads_admob.hpp"

#include "platform/application.hpp"
#include "platform/timing/main_thread_queue.hpp"

namespace inkpaw {
namespace {

_IDAds TestIds() {
    return {.ID_App = std::string{FirstAdNetwork::kTestAppId},
            .ID_Banner = std::string{FirstAdNetwork::kTestBannerId},
            .ID_Inter = std::string{FirstAdNetwork::kTestInterstitialId},
            .ID_VideoReward = std::string{FirstAdNetwork::kTestRewardedId}};
}

}  // namespace

_AdsAdmob::_AdsAdmob(const _IDAds& idAds, bool isTestAds, FirstAdNetwork& network, const Application& application,
                     MainThreadQueue& mainThread)
    : _idAds(isTestAds ? TestIds() : idAds), _network(network), _application(application), _mainThread(mainThread) {
    _network.Initialize(_mainThread.Deferred([this] {
        _network.SetConsent(FirstAdNetwork::Partner::First, true);
        _network.SetConsent(FirstAdNetwork::Partner::Second, true);
    }));
    // These first requests fill the three ad pointers, which the public methods use without a null
    // test.
    LoadBanner();
    RequestInterstitial();
    RequestRewardedAd();
}

void _AdsAdmob::LoadBanner() {
    bannerView = _network.CreateBanner(_idAds.ID_Banner);
    bannerView->Load();
}

void _AdsAdmob::ShowBanner() {
    bannerView->Show();
}

void _AdsAdmob::HideBanner() {
    bannerView->Hide();
}

void _AdsAdmob::LoadInter() {
    if (!interstitial->IsLoaded()) RequestInterstitial();
}

void _AdsAdmob::ShowInter(Action openInter, Action closeInter) {
    if (!interstitial->IsLoaded()) {
        // A caller that continues from its close action gets it even though no ad appears; the
        // open action is dropped.
        RunIfSet(std::move(closeInter));
        return;
    }
    // Set before `Show`, whose events look them up. The reward action is left alone, so a late
    // reward for an earlier video still finds it.
    _handlers.CloseAdsHandler = std::move(closeInter);
    _handlers.OpenAdsHandler = std::move(openInter);
    interstitial->Show();
}

bool _AdsAdmob::IsInter() {
    if (!_application.IsOnline()) return false;
    if (interstitial->IsLoaded()) return true;
    RequestInterstitial();
    return false;
}

void _AdsAdmob::LoadVideo() {
    if (!rewardedAd->IsLoaded()) RequestRewardedAd();
}

void _AdsAdmob::ShowVideo(Action openVideo, Action closeVideo, Action rewardVideo) {
    if (!_application.IsOnline() || !rewardedAd->IsLoaded()) return;
    // Replaces all three actions, including a reward action left from an earlier video.
    _handlers = {.CloseAdsHandler = std::move(closeVideo),
                 .RewardVideoHandler = std::move(rewardVideo),
                 .OpenAdsHandler = std::move(openVideo)};
    rewardedAd->Show();
}

bool _AdsAdmob::IsVideo() {
    if (!_application.IsOnline()) return false;
    if (rewardedAd->IsLoaded()) return true;
    RequestRewardedAd();
    return false;
}

void _AdsAdmob::RequestInterstitial() {
    // Null only on the call from the constructor.
    if (interstitial) interstitial->Destroy();
    FirstAdNetwork::Events events;
    events.opening = _mainThread.Deferred([this] { _handlers.RunOpen(); });
    // Deferred because the handler replaces `interstitial`, which must not happen inside that ad's
    // own callback.
    events.closed = _mainThread.Deferred([this] { CloseInterstitial(); });
    // A failed show takes the same path as a close, so the caller's close action still runs.
    events.failedToShow = events.closed;
    events.leavingApplication = _mainThread.Deferred([this] { LeaveInterstitial(); });
    interstitial = _network.CreateInterstitial(_idAds.ID_Inter, std::move(events));
    interstitial->Load();
}

void _AdsAdmob::RequestRewardedAd() {
    FirstAdNetwork::Events events;
    events.opening = _mainThread.Deferred([this] { _handlers.RunOpen(); });
    events.closed = _mainThread.Deferred([this] { CloseRewardedAd(); });
    events.failedToShow = _mainThread.Deferred([this] { AbandonRewardedAd(); });
    events.earnedReward = _mainThread.Deferred([this] { _handlers.RunReward(); });
    rewardedAd = _network.CreateRewarded(_idAds.ID_VideoReward, std::move(events));
    rewardedAd->Load();
}

void _AdsAdmob::CloseInterstitial() {
    _handlers.RunClose();
    RequestInterstitial();
}

void _AdsAdmob::LeaveInterstitial() {
    // Unlike a normal close, this puts the next ad in place before the close action runs. A close
    // event that follows finds no action left, since `RunClose` takes it out.
    RequestInterstitial();
    _handlers.RunClose();
}

void _AdsAdmob::CloseRewardedAd() {
    // Leaves the reward action set, because the reward may arrive after the close.
    _handlers.RunClose();
    RequestRewardedAd();
}

void _AdsAdmob::AbandonRewardedAd() {
    // Cleared before closing, so a video that could not be shown cannot pay out later.
    _handlers.RewardVideoHandler = nullptr;
    CloseRewardedAd();
}

}  // namespace inkpaw
