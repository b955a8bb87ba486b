/*
 * Lets two objects write their letters into one shared string, which shows both who was replayed
 * and in what order.
 */
#include "core/action_replay.hpp"

#include <string>

#include <gtest/gtest.h>

namespace inkpaw {
namespace {

struct Replayable final : _IDoActionReplayable {
    Replayable(char letter, std::string& calls) : name(letter), log(calls) {}
    void DoReplay() override { log += name; }

    char name;
    std::string& log;
};

TEST(ReplayRegistry, TellsEachRegisteredObjectOnceInOrder) {
    std::string calls;
    Replayable a{'a', calls};
    Replayable b{'b', calls};
    _ActionReplay registry;
    // Removing an object that was never registered must change nothing.
    registry.DeregisterDoreplay(a);
    for (Replayable* object : {&b, &a, &b}) registry.RegisterDoReplay(*object);
    registry.DoActionReplayGame();
    EXPECT_EQ(calls, "ba");

    registry.DeregisterDoreplay(b);
    // The string is not cleared, so this replay appends one more a.
    registry.DoActionReplayGame();
    EXPECT_EQ(calls, "baa");
}

}  // namespace
}  // namespace inkpaw
