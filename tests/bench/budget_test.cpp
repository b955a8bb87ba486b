/*
 * Holds the counted budgets as tests: no allocation while a level rests, and no more than
 * kMostDrawCalls in a picture of a level or of the pile. The workloads do the playing and
 * counting, and the tests compare the results.
 */
#include <gtest/gtest.h>

#include "bench/display.hpp"
#include "bench/workloads.hpp"
#include "support/levels.hpp"

// The budgets that are counted and not timed, and so hold on any machine.

namespace inkpaw {
namespace {

TEST(Budget, ARestingLevelAllocatesNothing) {
    const std::pair<const char*, TestLevel> goals[]{
        {"gift box", levels::GiftBox()},
        {"bath", levels::ShallowPool()},
        {"duck", levels::DuckPond()},
        {"donut", levels::DonutRamp()},
        {"bull dog", levels::BullDogOnASeesaw()},
        {"thirsty dog", levels::ThirstyDog()},
    };
    constexpr int kWithoutFreeHint = 2;
    Display display{Display::kThumbnailSize};
    for (const auto& [goal, level] : goals) {
        // Three copies of the level make index 2 a valid one, the last.
        EXPECT_EQ(AllocationsAtRest({.levels = {level, level, level}}, kWithoutFreeHint, display), 0) << goal;
    }
    EXPECT_EQ(AllocationsAtRest({}, 0, display), 0) << "the first level, with its hint line";
}

TEST(Budget, APlayScreenTakesFewDrawCalls) {
    Display display;
    EXPECT_LE(MostDrawCallsOfAnyLevel(display), kMostDrawCalls);
    EXPECT_LE(DrawCallsOfPile(display), kMostDrawCalls);
}

}  // namespace
}  // namespace inkpaw
