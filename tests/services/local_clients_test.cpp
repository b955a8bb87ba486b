#include "platform/desktop/local_clients.hpp"

#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/clients/first_ad_network.hpp"
#include "platform/clients/remote_config_client.hpp"
#include "platform/desktop/local_event_log.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

struct Desktop : Sandbox {
    explicit Desktop(const TempDir& data, bool useThreads = false) {
        BindLocalClients(engine.services(), {data.path(), useThreads});
    }

    void PressBack() { engine.Step({.isBackPressed = true}); }
};

TEST(PlaceholderAd, AnInterstitialHoldsAllInputForASecondOfRealTime) {
    const TempDir data;
    Desktop desktop{data};
    auto& ads = desktop.Get<PlaceholderAds>();
    desktop.Get<Time>().timeScale = 0.0f;
    int closes = 0;
    ASSERT_TRUE(ads.Show(AdKind::Interstitial, {}, [&] { ++closes; }));
    EXPECT_FALSE(ads.Show(AdKind::Video, {}, {}));

    desktop.RunSeconds(0.9f);
    desktop.PressBack();
    EXPECT_EQ(ads.showing(), "interstitial");

    desktop.RunSeconds(0.1f);
    desktop.PressBack();
    EXPECT_FALSE(desktop.Get<Input>().backWentDown()) << "the key that closes the ad must not reach the game";
    EXPECT_EQ(ads.showing(), "");
    EXPECT_EQ(closes, 1);

    desktop.PressBack();
    EXPECT_TRUE(desktop.Get<Input>().backWentDown());
    EXPECT_EQ(closes, 1);
}

TEST(LocalFirstAdNetwork, RaisesItsEventsFromAnotherThread) {
    const TempDir data;
    std::promise<std::thread::id> raisedOn;
    Desktop desktop{data, true};
    const auto ad = desktop.Get<FirstAdNetwork>().CreateRewarded(
        "video", {.earnedReward = [&] { raisedOn.set_value(std::this_thread::get_id()); }});
    ad->Load();
    ad->Show();
    desktop.RunSeconds(3.0f);

    auto thread = raisedOn.get_future();
    ASSERT_EQ(thread.wait_for(std::chrono::seconds{30}), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
}

TEST(LocalEventLog, StaysWithinItsCapAndKeepsTheLatestEvent) {
    const TempDir data;
    const Desktop desktop{data};
    const AnalyticsParameter filler{"filler", std::string(LocalEventLog::kMaxBytes / 10, 'x')};
    for (int i = 0; i < 35; ++i) desktop.Get<AnalyticsClient>().LogEvent("long", {&filler, 1});
    desktop.Get<AnalyticsClient>().LogEvent("latest", {});

    for (const auto& file : std::filesystem::directory_iterator{data.path()}) {
        EXPECT_LE(file.file_size(), LocalEventLog::kMaxBytes) << file;
    }
    EXPECT_THAT(TextOf(data.path() / "events.jsonl"), testing::EndsWith("\"event\":\"latest\"}\n"));
}

TEST(LocalRemoteConfig, PrefersTheDataFolderAndKeepsItsValuesThroughAFailedFetch) {
    const TempDir data;
    const auto startLevelInANewRun = [&] {
        const Desktop desktop{data};
        auto& client = desktop.Get<RemoteConfigClient>();
        client.Fetch({}, [&] { client.ActivateFetched(); });
        return client.GetValue("config_time_show_inter");
    };
    EXPECT_EQ(startLevelInANewRun(), "5");
    std::ofstream{data.path() / "remote-config.json"} << R"({"config_time_show_inter": "9"})";
    EXPECT_EQ(startLevelInANewRun(), "9");
    std::ofstream{data.path() / "remote-config.json"} << R"({"config_time_sh)";
    EXPECT_EQ(startLevelInANewRun(), "9");
    std::filesystem::remove(data.path() / "remote-config.json");
    EXPECT_EQ(startLevelInANewRun(), "5");
}

}  // namespace
}  // namespace inkpaw
