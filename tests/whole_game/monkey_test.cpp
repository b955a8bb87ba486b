#include "support/monkey.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/levels.hpp"

// A longer run: INKPAW_MONKEY_FRAMES=1000000 INKPAW_MONKEY_SEED=100 test-whole_game --gtest_filter='Monkey.*'
// Each player has the next seed, so a fault is seen again by starting from the seed that it reports.

namespace inkpaw {
namespace {

constexpr std::int64_t kFramesPerPlayer = 30'000;
/// Enough for a checkup on the level, and play that may lead on from it.
constexpr std::int64_t kFramesPerLevel = 3'000;

Tally LetLoose(const std::vector<TestLevel>& levels) {
    const std::int64_t frames = FromEnvironment("INKPAW_MONKEY_FRAMES", 4 * kFramesPerPlayer);
    auto seed = static_cast<std::uint64_t>(FromEnvironment("INKPAW_MONKEY_SEED", 1));
    Tally total;
    while (total["frame"] < frames) {
        Monkey monkey{seed++, levels};
        try {
            monkey.Play(kFramesPerPlayer);
        } catch (const std::runtime_error& fault) {
            ADD_FAILURE() << fault.what();
        }
        for (const auto& [name, count] : monkey.tally()) total[name] += count;
    }
    for (const auto& [name, count] : total) fmt::print("{:>9} {}\n", count, name);
    return total;
}

void ExpectRealPlay(Tally reached) {
    for (const char* name : {"first win", "purchase", "video", "restart", "popup UI_Pause", "popup UI_SelectLevel"}) {
        EXPECT_GT(reached[name], 0) << "the monkey never reached: " << name;
    }
}

TEST(Monkey, BreaksNoRuleOnASmallLevelOfEachKind) {
    ExpectRealPlay(LetLoose(SmallLevelCatalog()));
}

TEST(Monkey, BreaksNoRuleOnTheShippedLevels) {
    ExpectRealPlay(LetLoose(ShippedLevels()));
}

// Players who have come to each level in turn, so that every level that ships is played, whatever it has become.
TEST(Monkey, BreaksNoRuleFromEachShippedLevel) {
    const std::vector<TestLevel> levels = ShippedLevels();
    const std::int64_t frames = FromEnvironment("INKPAW_MONKEY_FRAMES", kFramesPerLevel * std::ssize(levels));
    auto seed = static_cast<std::uint64_t>(FromEnvironment("INKPAW_MONKEY_SEED", 1));
    Tally total;
    for (std::size_t player = 0; player < levels.size() || total["frame"] < frames; ++player) {
        const int level = static_cast<int>(player % levels.size());
        Monkey monkey{seed++, levels, level, Monkey::Reach::Exactly};
        try {
            monkey.CheckUp();
            EXPECT_EQ(monkey.game().Level(), level) << "seed " << seed - 1;
            monkey.Play(kFramesPerLevel);
        } catch (const std::runtime_error& fault) {
            ADD_FAILURE() << "level " << level << ": " << fault.what();
        }
        for (const auto& [name, count] : monkey.tally()) total[name] += count;
    }
    for (const auto& [name, count] : total) fmt::print("{:>9} {}\n", count, name);
    ExpectRealPlay(total);
}

}  // namespace
}  // namespace inkpaw
