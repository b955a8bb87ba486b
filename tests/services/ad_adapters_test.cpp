/*
 * Plays scripted events to the adapters of two ad networks and checks which of the caller's open,
 * close and reward actions run, and how often. The installer binds both networks to a container,
 * the tests resolve them by network, and the scripted clients raise the events. Actions may wait
 * in the main thread queue, so Raise drains it before a test looks at the list of what ran.
 */
#include <gmock/gmock.h>

#include "platform/timing/main_thread_queue.hpp"
#include "services/ad_interfaces.hpp"
#include "services/ads_installer.hpp"
#include "services/scripted_clients.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using enum AdEvent;

/// The first network and one placement set of the second, as the installer binds them.
struct Adapters {
    explicit Adapters(bool isTestAds = false) {
        clients.Bind(services);
        // The clients and their ready ads must be in place before the installer binds, because
        // binding already asks for ads.
        clients.ads.ready = {"inter1", "video1", "inter2", "video2"};
        const _AdsInstaller installer{{.adsInGame = &sandbox.scene().Create("Ads"),
                                       ._idAdmob = {"app", "banner", "inter1", "video1"},
                                       ._idFacebook = {"app", "", "inter2", "video2"},
                                       .isTestAds = isTestAds}};
        installer.BindFirstNetwork(services);
        installer.BindPlacementSet1(services);
    }

    _IInterable& inter(_TypeAds network) { return services.Resolve<_IInterable>(network); }
    _IVideoable& video(_TypeAds network) { return services.Resolve<_IVideoable>(network); }
    Action Noting(const char* what) {
        return [this, what] { ran.emplace_back(what); };
    }
    void Drain() const { sandbox.Get<MainThreadQueue>().Drain(); }
    // Draining after the event lets the same test steps serve both networks, whether or not an
    // adapter goes through the queue.
    void Raise(AdEvent event) const {
        clients.ads.Raise(event);
        Drain();
    }

    ScriptedClients clients;
    Sandbox sandbox;
    // The container is built on the engine's services, so sandbox has to be declared before it.
    Container services{&sandbox.engine.services()};
    std::vector<std::string> ran;
};

constexpr _TypeAds kFirst = _TypeAds::Admob;
constexpr _TypeAds kSecond = _TypeAds::Facebook;

struct EventOrder {
    const char* name;
    std::vector<_TypeAds> networks;
    std::vector<AdEvent> events;
    std::vector<std::string> ran;
    // Tells whether an ad is available after the events without the test asking for a load. It is
    // false where the ad's screen is destroyed with no close before it.
    bool isReadyAgain = true;
};

// The close action is what lets the caller go on, so a failure and leaving by the ad's link run it
// too, and a second ending adds nothing. An open that arrives after the close is dropped.
TEST(AdAdapters, AnInterstitialClosesOnceWhateverEndsIt) {
    const EventOrder cases[] = {
        {"closed", {kFirst, kSecond}, {Open, Close}, {"open", "close"}},
        {"failed to show", {kFirst, kSecond}, {Fail}, {"close"}},
        {"failed, then closed", {kFirst, kSecond}, {Fail, Close}, {"close"}},
        {"opened too late", {kFirst, kSecond}, {Close, Open}, {"close"}},
        {"left by its link", {kFirst}, {Open, Leave}, {"open", "close"}},
        {"left, then closed", {kFirst}, {Open, Leave, Close}, {"open", "close"}},
        {"screen destroyed", {kSecond}, {Open, Destroy}, {"open", "close"}, false},
        {"closed, then destroyed", {kSecond}, {Open, Close, Destroy}, {"open", "close"}},
    };
    for (const EventOrder& order : cases) {
        for (const _TypeAds network : order.networks) {
            SCOPED_TRACE(testing::Message() << order.name << " on network " << static_cast<int>(network));
            Adapters ads;
            ads.inter(network).ShowInter(ads.Noting("open"), ads.Noting("close"));
            for (const AdEvent event : order.events) ads.Raise(event);
            EXPECT_EQ(ads.ran, order.ran);
            EXPECT_EQ(ads.inter(network).IsInter(), order.isReadyAgain);
            // After a destroyed screen this load is what makes an interstitial available again; in
            // the other cases one is already there.
            ads.inter(network).LoadInter();
            EXPECT_TRUE(ads.inter(network).IsInter());
        }
    }
}

// The reward depends on its own event, not on the close: it is paid even when it comes after the
// close, but not after a failure to show.
TEST(AdAdapters, AVideoPaysOnlyWhenTheNetworkSaysSoAndClosesOnce) {
    const EventOrder cases[] = {
        {"watched", {kFirst, kSecond}, {Open, Reward, Close}, {"open", "reward", "close"}},
        {"reward after the close", {kFirst, kSecond}, {Open, Close, Reward}, {"open", "close", "reward"}},
        {"closed early", {kFirst, kSecond}, {Open, Close}, {"open", "close"}},
        {"failed to show", {kFirst, kSecond}, {Fail}, {"close"}},
        {"failed, then stray events", {kFirst, kSecond}, {Fail, Reward, Close}, {"close"}},
        {"screen destroyed", {kSecond}, {Open, Destroy}, {"open", "close"}, false},
        {"closed, then destroyed", {kSecond}, {Open, Close, Destroy}, {"open", "close"}},
    };
    for (const EventOrder& order : cases) {
        for (const _TypeAds network : order.networks) {
            SCOPED_TRACE(testing::Message() << order.name << " on network " << static_cast<int>(network));
            Adapters ads;
            ads.video(network).ShowVideo(ads.Noting("open"), ads.Noting("close"), ads.Noting("reward"));
            for (const AdEvent event : order.events) ads.Raise(event);
            EXPECT_EQ(ads.ran, order.ran);
            EXPECT_EQ(ads.video(network).IsVideo(), order.isReadyAgain);
        }
    }
}

TEST(AdAdapters, AnAdShownFromACloseActionKeepsItsOwnActions) {
    for (const _TypeAds network : {kFirst, kSecond}) {
        Adapters ads;
        // The first Close ends the interstitial, whose close action shows the video. The next Open
        // and Close must reach the video's actions, which they would not if the adapter cleared
        // its actions after running them.
        ads.inter(network).ShowInter(
            {}, [&] { ads.video(network).ShowVideo(ads.Noting("open"), ads.Noting("close"), {}); });
        for (const AdEvent event : {Close, Open, Close}) ads.Raise(event);
        EXPECT_THAT(ads.ran, ElementsAre("open", "close"));
    }
}

TEST(AdAdapters, TheFirstNetworksEventsWaitForTheMainThread) {
    Adapters ads;
    ads.video(kFirst).ShowVideo(ads.Noting("open"), ads.Noting("close"), ads.Noting("reward"));
    // Raised on the clients directly, without the drain that Raise adds, so the actions are still
    // queued at the first check.
    for (const AdEvent event : {Open, Reward, Close}) ads.clients.ads.Raise(event);
    EXPECT_THAT(ads.ran, IsEmpty());
    ads.Drain();
    EXPECT_THAT(ads.ran, ElementsAre("open", "reward", "close"));
    EXPECT_THAT(ads.clients.first.consents, ElementsAre(Pair(testing::_, true), Pair(testing::_, true)));
}

TEST(AdAdapters, WithNothingLoadedTheFirstNetworkAsksAgainOnlyWhenOnline) {
    for (const bool isOnline : {true, false}) {
        Adapters ads;
        ads.clients.ads.ready.clear();
        ads.sandbox.application.isOnline = isOnline;
        EXPECT_FALSE(ads.inter(kFirst).IsInter());
        EXPECT_FALSE(ads.video(kFirst).IsVideo());
        // Binding asked once. Finding nothing ready asks a second time when online, while offline
        // the count stays at 1.
        EXPECT_EQ(ads.clients.ads.loads["inter1"], isOnline ? 2 : 1);
        EXPECT_EQ(ads.clients.ads.loads["video1"], isOnline ? 2 : 1);

        // With no ad to show, the close action runs at once and without a drain, so the caller is
        // not left waiting.
        ads.inter(kFirst).ShowInter(ads.Noting("open"), ads.Noting("close"));
        EXPECT_THAT(ads.ran, ElementsAre("close"));
    }
}

TEST(AdAdapters, TestModeAsksForNoRealAd) {
    const Adapters ads{true};
    // The match is exact, so a load under a plain id would fail it. The first network gets other
    // ids altogether, while the second keeps its own behind a test prefix.
    EXPECT_THAT(ads.clients.ads.loads, UnorderedElementsAre(Key("test-interstitial"), Key("test-rewarded"),
                                                            Key("TEST_VIDEO#inter2"), Key("TEST_VIDEO#video2")));
}

}  // namespace
}  // namespace inkpaw
