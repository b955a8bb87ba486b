/*
 * Checks the desktop's own clients for ads, analytics and remote config, which work on a data
 * folder instead of a network. Ads are placeholders that hold the input, events go to a log that
 * rolls over into a second file, and remote values come from the data folder or the shipped
 * assets. A second `Desktop` on the same folder plays the part of a new run of the game, so what
 * one run leaves on disk is what the next one finds. Several tests put something unusable where a
 * file should be, and expect a message that names it and a game that goes on.
 */
#include "platform/desktop/local_clients.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/clients/first_ad_network.hpp"
#include "platform/clients/remote_config_client.hpp"
#include "platform/desktop/local_event_log.hpp"
#include "platform/desktop/local_remote_config.hpp"
#include "platform/inject/container.hpp"
#include "support/in_the_way.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

struct Desktop : Sandbox {
    // The base class is built first, so the engine and its container exist when the clients are
    // bound.
    explicit Desktop(const TempDir& data, bool useThreads = false) {
        BindLocalClients(engine.services(), {data.path(), useThreads});
    }

    void PressBack() { engine.Step({.isBackPressed = true}); }
};

TEST(PlaceholderAd, AnInterstitialHoldsAllInputForASecondOfRealTime) {
    const TempDir data;
    Desktop desktop{data};
    auto& ads = desktop.Get<PlaceholderAds>();
    // Stops game time, so the ad can only end if it counts real time.
    desktop.Get<Time>().timeScale = 0.0f;
    int closes = 0;
    ASSERT_TRUE(ads.Show(AdKind::Interstitial, {}, [&] { ++closes; }));
    // One ad at a time: a second is refused while the first shows.
    EXPECT_FALSE(ads.Show(AdKind::Video, {}, {}));

    desktop.RunSeconds(0.9f);
    // At 0.9s the ad cannot be closed yet, so this press changes nothing. The one after a further
    // 0.1s closes it.
    desktop.PressBack();
    EXPECT_EQ(ads.showing(), "interstitial");

    desktop.RunSeconds(0.1f);
    desktop.PressBack();
    EXPECT_FALSE(desktop.Get<Input>().backWentDown()) << "the key that closes the ad must not reach the game";
    EXPECT_EQ(ads.showing(), "");
    EXPECT_EQ(closes, 1);

    // The key reaches the game again, and `closes` stays at 1 because there is no ad left to
    // close.
    desktop.PressBack();
    EXPECT_TRUE(desktop.Get<Input>().backWentDown());
    EXPECT_EQ(closes, 1);
}

TEST(LocalFirstAdNetwork, RaisesItsEventsFromAnotherThread) {
    const TempDir data;
    // Declared before `desktop`, so it is destroyed after it and outlives the clients that may
    // still raise the event.
    std::promise<std::thread::id> raisedOn;
    Desktop desktop{data, true};
    const auto ad = desktop.Get<FirstAdNetwork>().CreateRewarded(
        "video", {.earnedReward = [&] { raisedOn.set_value(std::this_thread::get_id()); }});
    ad->Load();
    ad->Show();
    // Runs the ad for the 3s after which a video has earned its reward.
    desktop.RunSeconds(3.0f);

    auto thread = raisedOn.get_future();
    // Waits up to 30s for the other thread, and must be an `ASSERT`: if the event did not come,
    // the `get` below would block without end.
    ASSERT_EQ(thread.wait_for(std::chrono::seconds{30}), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
}

/// The numbers of the "long" events in a log, in their order.
std::vector<int> LongEventsIn(const std::filesystem::path& file) {
    std::vector<int> numbers;
    std::istringstream lines{TextOf(file)};
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "long") numbers.push_back(event["parameters"]["number"].get<int>());
    }
    return numbers;
}

TEST(LocalEventLog, StaysWithinItsCapAndKeepsTheLatestEvent) {
    const TempDir data;
    const Desktop desktop{data};
    // Each event carries a tenth of the cap as filler and some bytes more, so at most nine fit in
    // a file. 35 events need at least four files' worth, while two files are kept, so the oldest
    // must have been dropped.
    constexpr int kEvents = 35;
    for (int i = 0; i < kEvents; ++i) {
        const AnalyticsParameter parameters[] = {{"filler", std::string(LocalEventLog::kMaxBytes / 10, 'x')},
                                                 {"number", std::int64_t{i}}};
        desktop.Get<AnalyticsClient>().LogEvent("long", parameters);
    }
    desktop.Get<AnalyticsClient>().LogEvent("latest", {});

    for (const auto& file : std::filesystem::directory_iterator{data.path()}) {
        EXPECT_LE(file.file_size(), LocalEventLog::kMaxBytes) << file;
    }
    EXPECT_THAT(TextOf(data.path() / "events.jsonl"), testing::EndsWith("\"event\":\"latest\"}\n"));
    // Rolled over as each filled up, the two files hold the latest events that fit, one after another.
    const std::vector<int> older = LongEventsIn(data.path() / "events.old.jsonl");
    const std::vector<int> newer = LongEventsIn(data.path() / "events.jsonl");
    ASSERT_THAT(older, testing::Not(testing::IsEmpty()));
    ASSERT_THAT(newer, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(newer.back(), kEvents - 1);
    // The newer file goes on exactly where the older one stops, so no event was lost when the log
    // rolled over.
    EXPECT_EQ(older.back() + 1, newer.front());
    // Numbers without a gap span as many values as there are entries: a file holding 18 to 26
    // gives 26 - 18 + 1 = 9.
    EXPECT_EQ(older.back() - older.front() + 1, std::ssize(older));
    EXPECT_EQ(newer.back() - newer.front() + 1, std::ssize(newer));
}

TEST(LocalEventLog, WhatIsNoFileAtTheLogIsNamedOnceAndNeverWrittenThroughNorWaitedOn) {
    const TempDir elsewhere;
    const std::filesystem::path outside = elsewhere.path() / "kept";
    std::ofstream{outside} << "kept";
    for (const InTheWay what : {InTheWay::Pipe, InTheWay::LinkOutside, InTheWay::LinkToZeros, InTheWay::Folder}) {
        const TempDir data;
        const std::filesystem::path log = data.path() / "events.jsonl";
        // `outside` is what the link of `LinkOutside` leads to; its text is checked afterwards to
        // show that nothing was written through it.
        Put(what, log, 0, outside);
        // Opening a pipe to write can block until someone reads it, so the calls run under a
        // guard, and the outcome tells how they ended.
        const Outcome outcome = RunGuarded([&] {
            const Desktop desktop{data};
            for (int i = 0; i < 3; ++i) desktop.Get<AnalyticsClient>().LogEvent("start_map", {});
        });
        EXPECT_EQ(outcome.kind, Outcome::Returned) << ToString(what);
        EXPECT_THAT(outcome.said, testing::HasSubstr(log.string())) << ToString(what);
        // Three events are logged but the obstacle is named once, not for each of them.
        EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << outcome.said;
        EXPECT_EQ(TextOf(outside), "kept");
    }
}

/// A new run of the game on the data folder: what a fetch activates.
std::string StartLevelInANewRun(const TempDir& data, bool isOnline = true) {
    Desktop desktop{data};
    desktop.application.isOnline = isOnline;
    auto& client = desktop.Get<RemoteConfigClient>();
    // Values are activated in the callback and read right after `Fetch`, which works because this
    // `Desktop` is built without threads.
    client.Fetch({}, [&] { client.ActivateFetched(); });
    return client.GetValue("config_time_show_inter");
}

TEST(LocalRemoteConfig, PrefersTheDataFolderAndKeepsItsValuesThroughAFailedFetch) {
    const TempDir data;
    // Nothing in the folder yet, so this is the shipped value.
    EXPECT_EQ(StartLevelInANewRun(data), "5");
    std::ofstream{data.path() / "remote-config.json"} << R"({"config_time_show_inter": "9"})";
    EXPECT_EQ(StartLevelInANewRun(data), "9");
    std::ofstream{data.path() / "remote-config.json"} << R"({"config_time_show_inter": "7"})";
    // The file says 7 by now, but the fetch fails offline, so the 9 activated by the run before
    // stays in force.
    EXPECT_EQ(StartLevelInANewRun(data, false), "9");
    std::filesystem::remove(data.path() / "remote-config.json");
    // Back online with the file gone, the fetch takes the shipped values again and not the 9 kept
    // on disk.
    EXPECT_EQ(StartLevelInANewRun(data), "5");
}

TEST(LocalRemoteConfig, ADamagedFileIsNamedInOneLineAndTheShippedValuesAreUsed) {
    const TempDir data;
    const std::filesystem::path own = data.path() / "remote-config.json";
    const std::function<void()> damages[] = {
        [&] { std::ofstream{own} << R"({"config_time_sh)"; },
        [&] { std::ofstream{own} << "[9]"; },
        [&] { std::filesystem::create_directory(own); },
    };
    for (const auto& damage : damages) {
        std::ofstream{own} << R"({"config_time_show_inter": "9"})";
        // Each round first activates a 9, so the 5 below proves that damage leads to the shipped
        // values and not to the ones kept from an earlier run.
        EXPECT_EQ(StartLevelInANewRun(data), "9");
        // Makes room for the damage: a folder cannot be created where a file of that name still
        // stands.
        std::filesystem::remove(own);
        damage();
        testing::internal::CaptureStderr();
        EXPECT_EQ(StartLevelInANewRun(data), "5");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(own.string()));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        // `remove_all`, because the last kind of damage leaves a folder here.
        std::filesystem::remove_all(own);
    }
}

TEST(LocalRemoteConfig, AFileNestedTooDeeplyIsNamedInOneLineAndTheShippedValuesAreUsed) {
    const TempDir data;
    const std::filesystem::path own = data.path() / "remote-config.json";
    std::ofstream{own} << R"({"config_time_show_inter": "9", "deep": )" << std::string(30'000, '[')
                       << std::string(30'000, ']') << "}";
    // Makes sure the file is small enough to be read, so that its depth is what gets it refused
    // and not its size.
    ASSERT_LT(std::filesystem::file_size(own), LocalRemoteConfig::kMaxBytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(StartLevelInANewRun(data), "5");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr(own.string() + " is not used (it nests deeper than 32 levels)"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(LocalRemoteConfig, WhatAFetchActivatesIsReadBackByTheNextStart) {
    // Nested values are held as text, which grows by its escapes when written again as a value.
    nlohmann::json nested;
    // An entry such as "7":{"a":"b","c":"d"} has ten quotes, so it grows by ten backslashes when
    // written inside a string, some 22,000 bytes for all 2,200.
    for (int i = 0; i < 2'200; ++i) nested[std::to_string(i)] = {{"a", "b"}, {"c", "d"}};
    const std::string text = nlohmann::json{{"config_time_show_inter", "9"}, {"nested", nested}}.dump();
    // The entries grow by at least two fifths, so a text above three quarters of the cap would
    // pass it if written back with its escapes. Below that size the test would prove little.
    ASSERT_GT(text.size(), LocalRemoteConfig::kMaxBytes * 3 / 4);
    const TempDir data;
    std::ofstream{data.path() / "remote-config.json"} << text;
    EXPECT_EQ(StartLevelInANewRun(data), "9");

    std::filesystem::remove(data.path() / "remote-config.json");
    testing::internal::CaptureStderr();
    // Offline and without the file, the 9 can only come from what the first run activated and
    // stored.
    EXPECT_EQ(StartLevelInANewRun(data, false), "9");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // What is stored must stay within the same cap, or the next start would refuse to read it.
    EXPECT_LE(std::filesystem::file_size(data.path() / "remote-config.activated.json"), LocalRemoteConfig::kMaxBytes);
}

TEST(LocalRemoteConfig, WhatIsNoFileInTheDataFolderIsNamedAndNeverWaitedOnNorReadWithoutEnd) {
    // The first is the file a fetch reads, the second the one holding what an earlier run
    // activated. Trouble with either must leave the shipped 5.
    for (const char* name : {"remote-config.json", "remote-config.activated.json"}) {
        for (const InTheWay what : {InTheWay::Pipe, InTheWay::LinkToZeros, InTheWay::Oversized}) {
            const TempDir data;
            const std::filesystem::path file = data.path() / name;
            Put(what, file, LocalRemoteConfig::kMaxBytes);
            const Outcome outcome = RunGuarded([&] {
                // Thrown instead of expected, so that a wrong value shows in the outcome checked
                // outside the guard.
                if (StartLevelInANewRun(data) != "5") throw std::runtime_error("not the shipped value");
            });
            EXPECT_EQ(outcome.kind, Outcome::Returned) << name << " as " << ToString(what) << outcome.message;
            EXPECT_THAT(outcome.said, testing::HasSubstr(file.string())) << name << " as " << ToString(what);
        }
    }
}

TEST(LocalRemoteConfig, ADamagedShippedFileIsNamedAndChangesNothing) {
    const TempDir data;
    const TempDir shipped;
    // The settings are copied whole, so the remote config is the only damaged file in this folder.
    std::filesystem::copy_file(SourceDir() / "assets/settings.json", shipped.path() / "settings.json");
    std::ofstream{shipped.path() / "remote-config.json"} << R"({"config_time_sh)";
    // Plays the part of an earlier run that activated a 9.
    std::ofstream{data.path() / "remote-config.activated.json"} << R"({"config_time_show_inter": "9"})";
    Assets assets{shipped.path()};
    FakeApplication application;
    Container services;
    services.BindInstance<Application>(application);
    services.BindInstance<Assets>(assets);
    // Built by hand, not through `Desktop`, so that it reads the shipped files from the folder
    // prepared above.
    LocalRemoteConfig client{data.path()};
    client.Inject(services);

    testing::internal::CaptureStderr();
    client.Fetch({}, [&] { client.ActivateFetched(); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::HasSubstr((shipped.path() / "remote-config.json").string()));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    // The failed fetch activates nothing, so the value of the earlier run is still the one given.
    EXPECT_EQ(client.GetValue("config_time_show_inter"), "9");
}

}  // namespace
}  // namespace inkpaw
