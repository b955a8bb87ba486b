/*
 * Simulates a display loop on a made-up clock and checks that FramePacer hands out sixty game
 * frames a second. RunOn asks the pacer for the due frames, then moves the clock to a later
 * refresh, so no test really waits.
 */
#include "platform/desktop/frame_pacer.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/base/random.hpp"

namespace inkpaw {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

struct Tally {
    int frames = 0;
    /// Pictures that did not follow exactly one frame.
    int uneven = 0;
};

/// Ten seconds of the game's loop on a display that returns a little late from each refresh.
Tally RunOn(double hertz) {
    const auto refresh = std::chrono::duration_cast<Clock::duration>(1s / hertz);
    Random jitter{1};
    Clock::time_point now{};
    FramePacer pacer{now};
    Tally tally;
    while (now < Clock::time_point{10s}) {
        now = std::max(now, pacer.nextFrame());
        const int due = pacer.TakeDueFrames(now);
        tally.frames += due;
        tally.uneven += due != 1;
        // Adds 3 ms of work, then wakes at the next refresh: at 60 Hz, 20 ms becomes 23, inside
        // refresh 1, so the loop wakes at refresh 2, about 33.3 ms, plus the jitter.
        const auto refreshes = (now + 3ms).time_since_epoch() / refresh + 1;
        now = Clock::time_point{refreshes * refresh + jitter.Range(0, 2000) * 1us};
    }
    return tally;
}

TEST(FramePacer, RunsSixtyEvenFramesASecondOnAnyDisplay) {
    for (const double hertz : {59.94, 60.0, 60.05, 75.0, 144.0}) {
        const Tally tally = RunOn(hertz);
        EXPECT_NEAR(tally.frames, 600, 2) << hertz;
        EXPECT_LE(tally.uneven, 2) << hertz;
    }
    // Each picture needs about three frames here, so only the total counts.
    EXPECT_NEAR(RunOn(20.0).frames, 600, 3);
}

TEST(FramePacer, DoesNotMakeUpForALongStall) {
    FramePacer pacer{Clock::time_point{}};
    EXPECT_EQ(pacer.TakeDueFrames(Clock::time_point{60s}), FramePacer::kMostFramesPerPicture);
    // The rest of the stall was dropped, not kept for later.
    EXPECT_EQ(pacer.TakeDueFrames(Clock::time_point{60s + 1ms}), 0);
}

}  // namespace
}  // namespace inkpaw
