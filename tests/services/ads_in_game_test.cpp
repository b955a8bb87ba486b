/*
 * Plays whole games on the local placeholder ads and checks what a watched video pays, when ads
 * interrupt play and what the event log says afterwards. The checks look at the game from outside,
 * through its popups, coins, level and the lines of `events.jsonl` in its data folder. The rows of
 * `kRewards` each describe one offer, and the `VideoReward` tests run for every row: go to the
 * offer, measure, press its button, then finish the video, cut it short or go offline, and measure
 * again. The tests after them start games of their own, and those about remote values write
 * `remote-config.json` before the game exists.
 */
#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/data_game.hpp"
#include "support/game.hpp"
#include "support/levels.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

GameOptions Online() {
    return {.levels = std::vector(10, levels::ShallowPool())};
}

// `time` decides whether a video has earned its reward by the time it is closed: callers pass 3s
// or 10s for a finished one and 2.8s for one cut short. The 4s that follow let the game run on to
// what comes after the ad, such as a popup.
void WatchAd(Game& game, Duration time) {
    game.Wait(time);
    game.Click("ad-close");
    game.Wait(4s);
}

/// The lines of `events.jsonl`, each as "service event parameters".
std::vector<std::string> Events(const Game& game) {
    std::vector<std::string> events;
    std::ifstream file{game.dataDir() / "events.jsonl"};
    for (std::string line; std::getline(file, line);) {
        // A line that is not valid JSON makes `parse` throw, so a broken log fails the test
        // instead of being passed over.
        const auto json = nlohmann::json::parse(line);
        std::string text = json.at("service").get<std::string>() + " " + json.at("event").get<std::string>();
        // `dump` writes JSON text, so a value keeps its form and parameters keep their quotes, as
        // in "social fb_mobile_level_achieved 5.0" or "analytics start_map {"map":"5"}". An event
        // with neither member ends after its name.
        for (const char* detail : {"value", "parameters"}) {
            if (json.contains(detail)) text += " " + json[detail].dump();
        }
        events.push_back(text);
    }
    return events;
}

// Whole lines are compared, so only hints on level 2 count. Both hint offers in `kRewards` are
// therefore reached on that level.
int HintsGranted(Game& game) {
    return static_cast<int>(std::ranges::count(Events(game), R"(analytics watch_hint_in_map {"map":"2"})"));
}

// Idle ads begin a day after the first start, so the clock goes forward before the restart.
// Closing the interstitial is what brings up the hint offer, and the game is left there.
void IdleIntoTheHintOffer(Game& game) {
    game.application().now += 24h;
    game.Restart();
    ReachLevel(game, 2);
    game.RunUntil(ShowsAnAd, 40s);
    WatchAd(game, 1s);
}

struct Reward {
    // Used as the suffix of the test's name and as the expected `pos_watch_video` value, so it
    // must suit gtest, which takes no spaces there, and match what the game logs.
    const char* name;
    std::function<void(Game&)> goToOffer;
    const char* button;
    // Read before and after the video; the two must differ by `gain` if it was paid and be equal
    // if not.
    std::function<int(Game&)> measure;
    int gain;
};

// gtest finds this by argument lookup, and `PrintToStringParamName` builds names from it, such as
// "Offers/VideoReward.IsNotPaidForAVideoClosedEarly/Hint".
void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.name;
}

// Lambdas, plain functions and members such as `&Game::Coins` can stand side by side because
// `std::function` calls each of them with a `Game&`.
const Reward kRewards[] = {
    {"PopupWin",
     [](Game& game) {
         ReachLevel(game, 2);
         levels::WinShallowPool(game);
         game.RunUntil([](Game& won) { return !won.Popups().empty(); });
     },
     "video", &Game::Coins, 200},
    {"Hint", [](Game& game) { ReachLevel(game, 2); }, "hint", HintsGranted, 1},
    {"VideoShop", [](Game& game) { game.ClickWhenReady("shop"); }, "video", &Game::Coins, 200},
    {"VideoNotEnoughCoin",
     [](Game& game) {
         game.ClickWhenReady("skins");
         game.ClickWhenReady("hat-1");
     },
     "video", &Game::Coins, 200},
    {"VideoWelcomeBack", &Game::Restart, "video", &Game::Coins, 200},
    {"VideoSelectMap", [](Game& game) { game.ClickWhenReady("levels"); }, "level-3", &Game::Level, 3},
    {"AskShowHint", IdleIntoTheHintOffer, "video", HintsGranted, 1},
};

struct VideoReward : testing::TestWithParam<Reward> {
    void Ask() {
        game.ClickWhenReady(GetParam().button);
        ASSERT_EQ(game.Ad(), "video");
    }

    // gtest builds the fixture anew for each test, so no row starts with the coins or level
    // another has earned.
    Game game{Online()};
};

TEST_P(VideoReward, IsPaidOnceForAFinishedVideo) {
    GetParam().goToOffer(game);
    const int before = GetParam().measure(game);
    Ask();
    WatchAd(game, 10s);
    // Equality, not "at least", so a reward paid twice fails as well: 200 coins must not become
    // 400.
    EXPECT_EQ(GetParam().measure(game), before + GetParam().gain);
    EXPECT_THAT(Events(game), testing::Contains(R"(analytics pos_user_watch_video {"pos_watch_video":")" +
                                                std::string{GetParam().name} + "\"}"));
}

TEST_P(VideoReward, IsNotPaidForAVideoClosedEarly) {
    GetParam().goToOffer(game);
    const int before = GetParam().measure(game);
    Ask();
    // Just under the 3s after which the video in the `EventLog` test below is paid.
    WatchAd(game, 2.8s);
    EXPECT_EQ(GetParam().measure(game), before);
}

TEST_P(VideoReward, OfflineGivesTheNoConnectionPopup) {
    GetParam().goToOffer(game);
    const int before = GetParam().measure(game);
    // The connection goes only once the offer is on screen, so it is the press of the button that
    // meets the lost connection.
    game.application().isOnline = false;
    game.ClickWhenReady(GetParam().button);
    game.Wait(4s);
    EXPECT_EQ(game.Ad(), "");
    EXPECT_THAT(game.Popups(), testing::Contains("UI_NoConnection"));
    EXPECT_EQ(GetParam().measure(game), before);
}

INSTANTIATE_TEST_SUITE_P(Offers, VideoReward, testing::ValuesIn(kRewards), testing::PrintToStringParamName{});

TEST(IdlePlayer, GetsAnInterstitialAndThenTheHintOfferOnlyFromTheSecondDayOn) {
    Game game{Online()};
    const auto firstStart = game.application().now;
    // Times count from the first start, not from the last call, so each call sets the clock
    // outright. The player then idles on level 2 for up to 35s.
    const auto isInterruptedAfter = [&](std::chrono::seconds sinceFirstStart) {
        game.application().now = firstStart + sinceFirstStart;
        game.Restart();
        game.OpenLevel(2);
        return game.Reaches(ShowsAnAd, 35s);
    };
    EXPECT_FALSE(isInterruptedAfter(24h - 5s));
    ASSERT_TRUE(isInterruptedAfter(24h));
    EXPECT_EQ(game.Ad(), "interstitial");
    // The hint offer must wait for the ad to close: no popup while it shows, one after `WatchAd`.
    EXPECT_THAT(game.Popups(), IsEmpty());
    WatchAd(game, 1s);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_AskShowHint"));

    EXPECT_TRUE(isInterruptedAfter(1h)) << "turning the clock back does not shut the gate again";
}

TEST(IdlePlayer, AnIdleTimeThatCannotBeMeantIsNotTaken) {
    for (const char* idle : {"0", "-5"}) {
        const TempDir data;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts. Doubled braces are how fmt writes single ones.
        std::ofstream{data.path() / "remote-config.json"}
            << fmt::format(R"({{"android_inactive_ads": {{"bool_enable": "true", "int_start_timer": "0", )"
                           R"("int_inactive_time": "{}"}}}})",
                           idle);
        GameOptions options = Online();
        options.dataDir = data.path();
        // Capturing starts before the game is built, so a message written during its start is
        // caught too.
        testing::internal::CaptureStderr();
        Game game{options};
        game.OpenLevel(2);
        // Two minutes of a player who touches nothing but the close of each ad, as soon as it may be closed.
        int ads = 0;
        // 120 * 60 frames are two minutes at 60 frames a second. The end is a frame number, not a
        // count of rounds, because `WatchAd` lets 5s pass inside a round.
        for (const std::int64_t end = game.Frame() + 120 * 60; game.Frame() < end; game.Wait(0.5s)) {
            if (!ShowsAnAd(game)) continue;
            ++ads;
            WatchAd(game, 1s);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // At most 12 ads in the two minutes, one for every ten seconds. An idle time of 0 or -5
        // taken at its word would ask for no idling at all.
        EXPECT_LE(ads, 120 / 10) << idle;
        EXPECT_THAT(said, testing::HasSubstr("int_inactive_time")) << idle;
    }
}

TEST(EventLog, TellsTheStoryOfALevelWonWithAds) {
    Game game{Online()};
    game.ClickWhenReady("shop");
    game.ClickWhenReady("video");
    WatchAd(game, 3s);
    // Level 5 is the first with an interstitial unless remote values move it, so this win brings
    // one, and the win popup waits until it is closed.
    ReachLevel(game, 5);
    levels::WinShallowPool(game);
    game.RunUntil(ShowsAnAd);
    EXPECT_THAT(game.Popups(), IsEmpty());
    WatchAd(game, 1s);

    EXPECT_THAT(game.Popups(), ElementsAre("UI_Win"));
    // `ElementsAre` fixes the whole log and its order, so an additional event anywhere fails the
    // test too.
    EXPECT_THAT(Events(game),
                ElementsAre("social activate_app", R"(analytics pos_user_watch_video {"pos_watch_video":"VideoShop"})",
                            R"(social pos_user_watch_video {"pos user watch video":"VideoShop"})",
                            R"(analytics user_view_ads {"num_ads":0})", R"(analytics start_map {"map":"5"})",
                            R"(analytics win_map {"map":"5"})", "social fb_mobile_level_achieved 5.0",
                            R"(analytics num_replay_map {"map":"5","num_replay":"0"})",
                            R"(analytics user_view_ads {"num_ads":0})",
                            R"(analytics pos_user_watch_inter {"pos_show_inter":"UI_Win"})"));
}

TEST(EventLog, AWinOfALevelAlreadyPassedLogsNothing) {
    Game game{Online()};
    // With level 3 reached, level 2 counts as already passed.
    game.Get<_DataGame>().SetMaxMapPlayer(3);
    game.OpenLevel(2);
    // Read after the level is opened, so that only what the win adds is compared.
    const std::vector<std::string> before = Events(game);
    levels::WinShallowPool(game);
    game.RunUntil([](Game& g) { return !g.Popups().empty(); });
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Win"));
    EXPECT_EQ(Events(game), before);
}

TEST(RemoteConfigFile, MovesTheFirstInterstitialUnlessItIsDamaged) {
    // The whole object moves the first interstitial to level 3. The same text without its closing
    // brace, or an array in place of the object, leaves it at 5.
    const struct {
        const char* text;
        int firstLevel;
    } cases[] = {{R"({"config_time_show_inter": 3})", 3}, {R"({"config_time_show_inter": 3)", 5}, {"[3]", 5}, {"", 5}};
    for (const auto& test : cases) {
        const TempDir data;
        std::ofstream{data.path() / "remote-config.json"} << test.text;
        GameOptions options = Online();
        options.dataDir = data.path();
        Game game{options};
        // One game plays both levels, for instance 2 and then 3. Leaving the first for the menu
        // must bring no ad, leaving the second must.
        for (const int level : {test.firstLevel - 1, test.firstLevel}) {
            ReachLevel(game, level);
            game.ClickWhenReady("pause");
            game.ClickWhenReady("home");
            EXPECT_EQ(ShowsAnAd(game), level == test.firstLevel) << test.text << " at level " << level;
        }
    }
}

}  // namespace
}  // namespace inkpaw
