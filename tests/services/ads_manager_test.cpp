/*
 * Checks the ads manager over scripted clients, where a test sets which ads are ready, raises each
 * ad event by hand and reads back what was shown, loaded and logged. A request made through
 * `AdsInMenu` is noted in `shown`, `Play` raises the events of that ad, and the callbacks the
 * manager runs leave their words in `ran`, in order. The tests cover the choice of a source, the
 * cooldown, overlapping and failed ads, the idle watcher, and then the banner, loading and the
 * social service. Time passes only as far as a test waits, which lets them probe just before and
 * just after a limit.
 */
#include "services/ads_manager.hpp"

#include <gmock/gmock.h>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/timing/time.hpp"
#include "services/scripted_clients.hpp"
#include "support/game.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;
using enum AdEvent;

// A set holds no order of preference. That order is the manager's, and the tests below find it to
// be set1, first, set2 for both kinds.
const std::set<std::string> kEveryAd{"set1-interstitial", "first-interstitial", "set2-interstitial",
                                     "set1-video",        "first-video",        "set2-video"};
// A start timer of 0 lets the watcher run from the first start instead of a day later.
const std::map<std::string, std::string> kIdleAfterFiveSeconds{
    {"android_inactive_ads", R"({"bool_enable":true, "int_start_timer":0, "int_inactive_time":5})"}};

/// The game at its main menu over scripted clients, with one slot of each kind noting that it ran.
struct AdsInMenu {
    // The clients are bound while `game` is being built, through the reference to this object; the
    // remote values are copied into the lambda, so it does not depend on the argument's lifetime.
    explicit AdsInMenu(const std::map<std::string, std::string>& remoteValues = {})
        : game(
              {.levels = std::vector(10, levels::ShallowPool()), .bindClients = [&, remoteValues](Container& platform) {
                   // The values go in before the clients are bound, so they are there for the
                   // game's first fetch.
                   clients.config.values = remoteValues;
                   clients.Bind(platform);
               }}) {
        clients.ads.ready = kEveryAd;
        // 5 is the lowest level at which interstitials show by default; the tests find none at 4.
        SetLevel(5);
        // The manager runs the action of a slot itself: that of an interstitial when it ends or
        // cannot be shown, that of a video when its reward is earned.
        manager().arrCloseInter()[_TypePosShowInter::Replay] = Noting("slot");
        manager().arrRewardVideo()[_TypeRewardedVideo::VideoShop] = Noting("reward");
    }

    _AdsManager& manager() const { return game.Get<_AdsManager>(); }
    const Names& shown() const { return clients.ads.shown; }
    int viewedToday() const { return game.Get<_DataGame>().numViewAdsPerDay(); }
    Action Noting(const char* what) {
        // Holds `this`, so the object must stay where it is while the manager has the action.
        return [this, what] { ran.emplace_back(what); };
    }

    void SetLevel(int level) const { game.Get<_DataPureGame>().SetNumMapCurrent(level); }
    void AskInter() { manager().ShowInter(Noting("open"), _TypePosShowInter::Replay); }
    void AskVideo() { manager().ShowVideoReward(Noting("open"), Noting("close"), _TypeRewardedVideo::VideoShop); }
    void Play(std::initializer_list<AdEvent> events) {
        for (const AdEvent event : events) {
            // The frame after each event lets the game act on it before the next one is raised.
            clients.ads.Raise(event);
            game.RunFrames(1);
        }
    }

    // Declared before `game`, so it exists when the game binds it and is destroyed after the game.
    ScriptedClients clients;
    Game game;
    Names ran;
};

TEST(Interstitial, ComesFromTheFirstReadySourceOrIsSkipped) {
    const struct {
        const char* name;
        bool isOnline;
        int level;
        std::set<std::string> ready;
        Names shown;
    } cases[] = {
        {"all ready", true, 5, kEveryAd, {"set1-interstitial"}},
        {"set 1 empty", true, 5, {"first-interstitial", "set2-interstitial"}, {"first-interstitial"}},
        {"only set 2", true, 5, {"set2-interstitial"}, {"set2-interstitial"}},
        {"nothing ready", true, 5, {}, {}},
        {"below the start level", true, 4, kEveryAd, {}},
        {"offline", false, 5, kEveryAd, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        AdsInMenu ads;
        ads.game.application().isOnline = test.isOnline;
        ads.SetLevel(test.level);
        ads.clients.ads.ready = test.ready;
        ads.AskInter();
        ASSERT_EQ(ads.shown(), test.shown);

        const bool isShown = !test.shown.empty();
        if (isShown) ads.Play({Open, Close});
        // With no ad to show, the slot's action runs at once and "open" does not, so the game goes
        // on without waiting.
        EXPECT_EQ(ads.ran, isShown ? Names({"open", "slot"}) : Names{"slot"});
        // An interstitial counts as a view whichever source it came from. For videos the source
        // matters.
        EXPECT_EQ(ads.clients.events.names, isShown ? Names{"user_view_ads"} : Names{});
        EXPECT_EQ(ads.viewedToday(), isShown ? 1 : 0);
    }
}

TEST(Interstitial, WaitsOutTheCooldownFromTheLastClose) {
    const struct {
        std::map<std::string, std::string> remote;
        int level;
        // Going by the values, `config_map_start_show_inter` gives the seconds of cooldown and
        // `config_time_show_inter` the first level, not what the names suggest: 8 and 2 here mean
        // 8s from level 2 on.
        Duration cooldown;
    } cases[] = {{{}, 5, 30s}, {{{"config_map_start_show_inter", "8"}, {"config_time_show_inter", "2"}}, 2, 8s}};
    for (const auto& test : cases) {
        AdsInMenu ads{test.remote};
        ads.SetLevel(test.level);
        ads.AskInter();
        ASSERT_EQ(ads.shown().size(), 1u);
        // These 5s tell a count from the close apart from one from the request. With a cooldown of
        // 30s, the next request comes 29.5s after the close but 34.5s after the first request, and
        // must still be refused.
        ads.game.Wait(5s);
        ads.Play({Open, Close});

        ads.game.Wait(test.cooldown - 0.5s);
        ads.AskInter();
        EXPECT_EQ(ads.shown().size(), 1u);
        ads.game.Wait(1s);
        ads.AskInter();
        EXPECT_EQ(ads.shown().size(), 2u);
    }
}

// Each video logs its position, but only one from the first network is also logged to the social
// service and counted as a view of the day.
TEST(RewardedVideo, ComesFromTheFirstReadySourceAndOnlyTheFirstNetworksCounts) {
    const Names position{"pos_user_watch_video"};
    const struct {
        std::set<std::string> ready;
        std::string shown;
        Names events;
        int viewed;
    } cases[] = {
        {kEveryAd, "set1-video", position, 0},
        {{"first-video", "set2-video"},
         "first-video",
         {"pos_user_watch_video", "social pos_user_watch_video", "user_view_ads"},
         1},
        {{"set2-video"}, "set2-video", position, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        AdsInMenu ads;
        ads.clients.ads.ready = test.ready;
        ads.AskVideo();
        ASSERT_THAT(ads.shown(), ElementsAre(test.shown));
        ads.Play({Open, Reward, Close});
        EXPECT_THAT(ads.ran, ElementsAre("open", "reward", "close"));
        EXPECT_EQ(ads.clients.events.names, test.events);
        EXPECT_EQ(ads.viewedToday(), test.viewed);
    }
}

TEST(RewardedVideo, WithNoneReadyClosesAtOnceAndOfflineOnlySaysSo) {
    AdsInMenu ads;
    ads.clients.ads.ready.clear();
    ads.AskVideo();
    // "close" without "reward": the caller can go on, but nothing has been earned.
    EXPECT_THAT(ads.ran, ElementsAre("close"));
    EXPECT_THAT(ads.game.Popups(), IsEmpty());

    ads.clients.ads.ready = kEveryAd;
    ads.game.application().isOnline = false;
    ads.AskVideo();
    // This is still the "close" of the first request. Offline, none of the callbacks run, and the
    // popup is the only answer.
    EXPECT_THAT(ads.ran, ElementsAre("close"));
    EXPECT_THAT(ads.game.Popups(), ElementsAre("UI_NoConnection"));
    EXPECT_THAT(ads.shown(), IsEmpty());
    EXPECT_THAT(ads.clients.events.names, IsEmpty());
}

TEST(FullScreenAds, ARequestWhileOneIsUnderWayFindsNothingReady) {
    AdsInMenu ads;
    ads.AskVideo();
    ads.AskInter();
    ads.AskVideo();
    // The video counts as under way from the request on, before its `Open`. The interstitial and
    // the second video are thus turned down at once, each through its usual callback for no ad.
    EXPECT_THAT(ads.ran, ElementsAre("slot", "close"));

    ads.ran.clear();
    ads.Play({Open, Reward, Close});
    EXPECT_THAT(ads.ran, ElementsAre("open", "reward", "close"));

    ads.AskInter();
    ads.AskVideo();
    // The interstitial shows because the video has closed. The video asked for last does not, as
    // the interstitial is now under way.
    EXPECT_THAT(ads.shown(), ElementsAre("set1-video", "set1-interstitial"));
}

TEST(FullScreenAds, OneThatFailsToShowLetsTheGameAndTheNextAdGoOn) {
    AdsInMenu ads;
    ads.AskInter();
    ads.Play({Fail});
    ads.AskVideo();
    ads.Play({Fail});
    ads.AskVideo();
    // One callback for each failed ad. The third request is shown, which proves the way is clear
    // again, but it has not ended and so adds nothing.
    EXPECT_THAT(ads.ran, ElementsAre("slot", "close"));
    EXPECT_EQ(ads.shown().size(), 3u);
    EXPECT_EQ(ads.viewedToday(), 0);
}

TEST(IdleWatcher, CountsFromTheLastTouchAlsoWhilePausedAndArmsAgainAtTheSamePace) {
    AdsInMenu ads{kIdleAfterFiveSeconds};
    // Idle ads do not heed the first level for interstitials, nor their 30s cooldown: they show
    // here at level 0 and about 6.5s after the last close.
    ads.SetLevel(0);
    ads.game.Wait(4s);
    // The touch comes 4s in. Without it the first ad would be due about a second later, within the
    // 4.9s of the first round.
    ads.game.Press({2.5f, 4.5f});
    ads.game.Release();
    // Stops game time, so the ads that follow prove that idling is measured in real time.
    ads.game.Get<Time>().timeScale = 0.0f;

    for (const std::size_t round : {1u, 2u, 3u}) {
        ads.game.Wait(4.9s);
        ASSERT_EQ(ads.shown().size(), round - 1);
        ads.game.Wait(1.6s);
        ASSERT_EQ(ads.shown().size(), round);
        ads.Play({Open});
        // Twice the idle time, spent with the ad open. The next round still expects nothing for
        // 4.9s after the close.
        ads.game.Wait(10s);
        ads.Play({Close});
    }
    EXPECT_EQ(ads.viewedToday(), 3);
}

TEST(IdleWatcher, StandsStillDuringAnAdAndStartsAfreshAfterAVideo) {
    AdsInMenu ads{kIdleAfterFiveSeconds};
    ads.game.Wait(2s);
    ads.AskInter();
    ads.Play({Open});
    ads.game.Wait(3s);
    ads.Play({Close});
    // 2s before the ad, 3s during it and 3s after make 8s. If the ad's own time counted, a second
    // one would have shown by now.
    ads.game.Wait(3s);
    ASSERT_THAT(ads.shown(), ElementsAre("set1-interstitial"));

    ads.AskVideo();
    ads.Play({Open});
    ads.game.Wait(20s);
    ads.Play({Close});
    // Some seconds of idling had gathered before the video. Were they kept, the next ad would come
    // within these 4.9s.
    ads.game.Wait(4.9s);
    EXPECT_EQ(ads.shown().size(), 2u);
    ads.game.Wait(1.6s);
    EXPECT_EQ(ads.shown().size(), 3u);
}

TEST(IdleWatcher, ArmsAgainWhenNothingIsReadyButGivesUpWhenOffline) {
    for (const bool isOnline : {true, false}) {
        AdsInMenu ads{kIdleAfterFiveSeconds};
        ads.clients.ads.ready.clear();
        ads.game.application().isOnline = isOnline;
        // Long enough for the 5s to run out once, with nothing ready or no connection.
        ads.game.Wait(7s);

        ads.clients.ads.ready = kEveryAd;
        ads.game.application().isOnline = true;
        ads.game.Wait(20s);
        // The watcher that found nothing ready has counted again and shows one ad, which is not
        // closed and so stays the only one. The one that was offline does not start again, even
        // with the connection back.
        EXPECT_EQ(ads.shown().size(), isOnline ? 1u : 0u);
    }
}

TEST(IdleWatcher, StaysOffWithoutARecordThatEnablesIt) {
    for (const char* record : {"", R"({"bool_enable":false, "int_start_timer":0, "int_inactive_time":1})"}) {
        AdsInMenu ads{{{"android_inactive_ads", record}}};
        // The disabled record asks for 1s of idling, so 40s without an ad shows that `bool_enable`
        // decides.
        ads.game.Wait(40s);
        EXPECT_THAT(ads.shown(), IsEmpty()) << record;
    }
}

TEST(Banner, ShowsInTheMenuAndLeavesWithIt) {
    AdsInMenu ads;
    EXPECT_TRUE(ads.clients.ads.isBannerShown);
    ads.game.ClickWhenReady("play");
    EXPECT_FALSE(ads.clients.ads.isBannerShown);
}

TEST(Loading, AsksOnlyForMissingAdsAndForVideosOnlyTheFirstNetwork) {
    AdsInMenu ads;
    AdScript& script = ads.clients.ads;
    script.ready = {"set1-interstitial"};
    // Drops what was asked for while the game started, so only the two calls below are counted.
    script.loads.clear();
    ads.manager().LoadInter();
    ads.manager().LoadVideo();
    EXPECT_EQ(script.loads,
              (std::map<std::string, int>{{"first-interstitial", 1}, {"set2-interstitial", 1}, {"first-video", 1}}));
}

TEST(SocialService, IsActivatedOnceReadyAndPausesTheGameWhileItCoversIt) {
    AdsInMenu ads;
    ScriptedEvents& social = ads.clients.events;
    // Completion alone is not enough: while the service is not initialized, the callback must
    // activate nothing.
    social.onComplete();
    EXPECT_EQ(social.activations, 0);
    social.isInitialized = true;
    social.onComplete();
    EXPECT_EQ(social.activations, 1);

    // The argument tells whether the game can be seen: false stops its time, true lets it run
    // again.
    social.onHide(false);
    EXPECT_EQ(ads.game.Get<Time>().timeScale, 0.0f);
    social.onHide(true);
    EXPECT_EQ(ads.game.Get<Time>().timeScale, 1.0f);
}

}  // namespace
}  // namespace inkpaw
