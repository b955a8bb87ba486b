#pragma once

#include <memory>

#include "platform/clients/second_ad_network.hpp"
#include "services/ad_handlers.hpp"
#include "services/ad_interfaces.hpp"
#include "services/id_ads.hpp"

namespace inkpaw {

class MainThreadQueue;

/// Adapts one placement set of the second ad network: an interstitial and a rewarded video, each loaded again after it
/// closes. Whoever shows one tests first that it is ready.
class _AdsFacebook final : public _IInterable, public _IVideoable {
public:
    /// The network's callbacks arrive through `root`.
    _AdsFacebook(const _IDAds& idAds, GameObject& root, bool testAds, SecondAdNetwork& network,
                 MainThreadQueue& mainThread);

    void LoadInter() override;
    void ShowInter(Action openInter, Action closeInter) override;
    bool IsInter() override;

    void LoadVideo() override;
    void ShowVideo(Action open, Action close, Action reward) override;
    bool IsVideo() override;

private:
    void RequestInter();
    void RequestVideo();
    void CloseInter();
    void CloseVideo();
    void AbandonVideo();
    void CloseDestroyed(const std::unique_ptr<SecondAdNetwork::Ad>& ad);

    std::unique_ptr<SecondAdNetwork::Ad> inter;
    std::unique_ptr<SecondAdNetwork::Ad> video;
    AdHandlers _handlers;
    _IDAds _idAds;
    GameObject& _root;

    SecondAdNetwork& _network;
    MainThreadQueue& _mainThread;
};

}  // namespace inkpaw
