#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/data_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "platform/timing/time.hpp"
#include "support/disk.hpp"
#include "support/levels.hpp"

// Many players close the game as soon as they have seen a level won, during the celebration or the ad that follows.
// What the win pays must be on disk by then, whatever stands between the win and its popup.

namespace inkpaw {
namespace {

using testing::Contains;

constexpr int kCatalogSize = 45;
constexpr int kFirstWinCoins = 50;
/// Wins that come before the one that asks for a rating.
constexpr int kWinsBeforeTheRating = 5;

struct Road {
    const char* name;
    bool isOnline;
    /// The highest level reached before the win.
    int maxLevel;
    /// The level that is won.
    int level;
    bool isOpenedByVideo = false;
    bool isRatingDue = false;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

/// Takes each step that a player takes towards the win popup: the ad is closed once it can be, and the rate popup
/// with the back key. Gives whether either was seen.
struct WayToThePopup {
    bool hasShownAnAd = false;
    bool hasAskedForARating = false;

    void Step(Game& game) {
        if (game.Ad() == "interstitial") {
            hasShownAnAd = true;
            game.Wait(1.5s);
            game.Click("ad-close");
        } else if (!game.Popups().empty() && game.Popups().back() == "UI_Rate") {
            hasAskedForARating = true;
            game.Wait(1s);
            game.Back();
        } else {
            game.RunFrames(1);
        }
    }
};

bool ShowsTheWinPopup(const Game& game) {
    const std::vector<std::string> popups = game.Popups();
    return std::ranges::find(popups, "UI_Win") != popups.end();
}

/// Draws the winning shape and runs until the win sequence has begun, which the cat's meow tells: a cat that walks to
/// its bath has won only once it is there.
void Win(Game& game) {
    game.audio().played.clear();
    levels::WinShallowPool(game);
    game.RunUntil([](Game& g) {
        return std::ranges::any_of(g.audio().played, [](const auto& sound) { return sound.clip == "meow"; });
    });
}

void WinAndGetToThePopup(Game& game, WayToThePopup& way) {
    Win(game);
    while (!ShowsTheWinPopup(game)) way.Step(game);
}

struct KeptWin : testing::TestWithParam<Road> {};

TEST_P(KeptWin, AGameEndedAtAnyFrameBetweenTheWinAndItsPopupStartsAgainWithWhatTheWinPaid) {
    const Road& road = GetParam();
    const bool isFirstWin = road.level == road.maxLevel;
    const int paid = isFirstWin ? kFirstWinCoins : 0;
    const std::vector<TestLevel> levels(kCatalogSize, levels::ShallowPool());
    std::vector<std::unique_ptr<TempDir>> kills;
    int coins = 0;
    {
        Game game{{.isOnline = road.isOnline, .levels = levels}};
        game.Get<_DataGame>().SetMaxMapPlayer(road.maxLevel);
        if (road.isOpenedByVideo) game.Get<_DataGame>().SetListMapOpenByVideo({road.level});
        WayToThePopup way;
        for (int win = 0; road.isRatingDue && win < kWinsBeforeTheRating; ++win) {
            game.OpenLevel(win);
            WinAndGetToThePopup(game, way);
        }
        ASSERT_FALSE(way.hasAskedForARating);
        game.OpenLevel(road.level);
        // Time for the ad to be due again.
        game.Wait(31s);
        coins = game.Coins();
        way = {};

        Win(game);
        game.afterFrame = [&] { kills.push_back(CopyOfTheStore(game.dataDir())); };
        kills.push_back(CopyOfTheStore(game.dataDir()));
        while (!ShowsTheWinPopup(game)) way.Step(game);
        // The popup waits out the celebration at least.
        EXPECT_GT(kills.size(), 2u * kFramesPerSecond);
        fmt::print("{} frames from the win to its popup\n", kills.size());
        EXPECT_EQ(way.hasShownAnAd, road.isOnline);
        EXPECT_EQ(way.hasAskedForARating, road.isRatingDue);
        // Once, whichever way the popup was reached.
        EXPECT_EQ(game.Coins(), coins + paid);
    }

    for (std::size_t frame = 0; frame < kills.size(); ++frame) {
        const Game next{{.dataDir = kills[frame]->path(), .isOnline = false, .levels = levels}};
        ASSERT_EQ(next.MaxLevel(), road.maxLevel + (isFirstWin ? 1 : 0)) << "frame " << frame;
        ASSERT_EQ(next.Coins(), coins + paid) << "frame " << frame;
        if (road.isOpenedByVideo) {
            ASSERT_THAT(next.Get<_DataSelectMapByVideo>().listMapWinByOpenVideo, Contains(road.level))
                << "frame " << frame;
        }
    }
}

const Road kRoads[] = {
    {.name = "OfflineTheFirstLevel", .isOnline = false, .maxLevel = 0, .level = 0},
    {.name = "OnlineThroughTheAd", .isOnline = true, .maxLevel = 30, .level = 30},
    {.name = "OnlineThroughTheAdAndTheRating", .isOnline = true, .maxLevel = 30, .level = 30, .isRatingDue = true},
    {.name = "ALevelOpenedByAVideo", .isOnline = false, .maxLevel = 2, .level = 5, .isOpenedByVideo = true},
};

INSTANTIATE_TEST_SUITE_P(Roads, KeptWin, testing::ValuesIn(kRoads), testing::PrintToStringParamName{});

}  // namespace
}  // namespace inkpaw
