
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "data/record_file.hpp"
#include "platform/storage/assets.hpp"
#include "support/level_trials.hpp"
#include "support/paths.hpp"
#include "tools/scene_export.hpp"

namespace inkpaw {
namespace {

constexpr int kLevelCount = 45;
constexpr int kFirstPuzzle = 5;
const Vector2 kScreens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

/// As the game reads it: through the catalogs.
TestLevel Shipped(int index) {
    const GameSetup setup = GameSetup::Shipped(Assets{SourceDir() / "assets"});
    const FileAsset& map = setup.levels.fileMap.at(index / kFilesPerGroup).arrFileMap.at(index % kFilesPerGroup);
    const auto& hint = setup.hints.fileLintHint.at(index / kFilesPerGroup).arrFileLineHInt.at(index % kFilesPerGroup);
    return {FromFileBytes<_DataMap>(map.bytes()).value(), FromFileBytes<_DataLineHint>(hint.value().bytes())};
}

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsShippedAsItsSceneExports) {
    Assets assets{SourceDir() / "assets"};
    const LevelRecords fresh = RecordsOfScene(SourceDir() / fmt::format("levels/{:02}.json", GetParam()), assets);
    const TestLevel shipped = Shipped(GetParam());
    EXPECT_EQ(fresh.number, GetParam());
    EXPECT_TRUE(fresh.map == shipped.map && fresh.hint == shipped.hint) << "export the scene again";
}

TEST_P(EachLevel, IsWonByItsHintsFromAColdStartOnEveryScreen) {
    for (const Vector2 screen : kScreens) {
        Game game{GameOptions{.screen = {screen}}};
        game.OpenLevel(GetParam());
        EXPECT_TRUE(WinsByHints(game)) << screen.x << "x" << screen.y;
    }
}

TEST_P(EachLevel, ForgivesAnUnsteadyHandButIsNotWonByWaitingOrLuck) {
    const TestLevel level = Shipped(GetParam());
    Game idle{level, GetParam()};
    EXPECT_FALSE(WinsByWaiting(idle));

    const WinRates rates = WinRates::Measure(level, GetParam());
    fmt::print("level {}: by hand {} of {} at {} a frame, by luck {}/{}\n", GetParam(), fmt::join(rates.byHand, ", "),
               WinRates::kTriesByHand, fmt::join(WinRates::kHandSpeeds, ", "), rates.byLuck, WinRates::kTriesByLuck);
    for (std::size_t speed = 0; speed < WinRates::kHandSpeeds.size(); ++speed) {
        EXPECT_GE(rates.byHand.at(speed), 9) << "at " << WinRates::kHandSpeeds.at(speed) << " a frame";
    }
    EXPECT_LE(rates.byLuck, GetParam() < kFirstPuzzle ? WinRates::kTriesByLuck : WinRates::kTriesByLuck / 4);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachLevel, testing::Range(0, kLevelCount));

/// Closes whatever comes between a win and its popup, then presses Continue.
void GoOn(Game& game) {
    game.RunUntil([](Game& now) { return !now.Ad().empty() || !now.Popups().empty(); });
    if (!game.Ad().empty()) game.ClickWhenReady("ad-close");
    game.Wait(1s);
    if (game.Popups().back() == "UI_Rate") game.Back();
    game.ClickWhenReady("continue");
    game.Wait(4s);
}

class OneRun : public testing::TestWithParam<Vector2> {};

TEST_P(OneRun, WinsEveryLevelFromFirstToLastByItsHints) {
    Game game{GameOptions{.screen = {GetParam()}}};
    game.ClickWhenReady("play");
    game.Wait(3s);
    for (int level = 0; level < kLevelCount; ++level) {
        ASSERT_EQ(game.Level(), level);
        ASSERT_TRUE(WinsByHints(game)) << "level " << level;
        GoOn(game);
    }
    EXPECT_EQ(game.MaxLevel(), kLevelCount);
    EXPECT_EQ(game.Coins(), kLevelCount * 50);
}

INSTANTIATE_TEST_SUITE_P(Shipped, OneRun, testing::ValuesIn(kScreens));

}  // namespace
}  // namespace inkpaw
