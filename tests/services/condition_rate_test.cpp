/*
 * Calls one `_ConditionRate` twenty times and expects a yes from just the sixth call.
 */
#include "services/condition_rate.hpp"

#include <gtest/gtest.h>

namespace inkpaw {
namespace {

TEST(ConditionRate, AsksAtTheSixthWinAndNeverAgain) {
    _ConditionRate condition;
    for (int win = 1; win <= 20; ++win) EXPECT_EQ(condition.isShowRate(), win == 6) << win;
}

}  // namespace
}  // namespace inkpaw
