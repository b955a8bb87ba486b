#pragma once

#include <memory>

#include "platform/clients/first_ad_network.hpp"
#include "services/ad_handlers.hpp"
#include "services/ad_interfaces.hpp"
#include "services/id_ads.hpp"

namespace inkpaw {

class Application;
class MainThreadQueue;

/// Adapts the first ad network: keeps a banner, an interstitial and a rewarded ad loaded, and brings their events onto
/// the main thread.
class _AdsAdmob final : public _IBannerable, public _IInterable, public _IVideoable {
public:
    _AdsAdmob(const _IDAds& idAds, bool isTestAds, FirstAdNetwork& network, const Application& application,
              MainThreadQueue& mainThread);

    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInter() override;
    /// Without a loaded ad, closes at once.
    void ShowInter(Action openInter, Action closeInter) override;
    /// Online and without a loaded ad, also asks for one.
    bool IsInter() override;

    void LoadVideo() override;
    /// Offline or without a loaded ad, does nothing.
    void ShowVideo(Action openVideo, Action closeVideo, Action rewardVideo) override;
    /// Online and without a loaded ad, also asks for one.
    bool IsVideo() override;

private:
    void RequestInterstitial();
    void RequestRewardedAd();
    void CloseInterstitial();
    void LeaveInterstitial();
    void CloseRewardedAd();
    void AbandonRewardedAd();

    std::unique_ptr<FirstAdNetwork::Banner> bannerView;
    std::unique_ptr<FirstAdNetwork::Ad> interstitial;
    std::unique_ptr<FirstAdNetwork::Ad> rewardedAd;
    _IDAds _idAds;
    AdHandlers _handlers;

    FirstAdNetwork& _network;
    const Application& _application;
    MainThreadQueue& _mainThread;
};

}  // namespace inkpaw
