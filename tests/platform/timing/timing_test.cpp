/*
 * Runs routines, streams and tweens in a sandbox, frame by frame, and records when their callbacks
 * fire. Callbacks append to one shared journal as name@frame, so a single comparison checks both
 * order and timing. The sandbox steps 60 frames a second, which makes 0.05 seconds 3 frames and
 * 0.3 seconds 18. Work is started first, and time moves when RunFrames or RunSeconds is called.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/faults.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/main_thread_queue.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Timing : testing::Test {
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(time.frame())); }

    Action Noting(const std::string& what) {
        return [this, what] { Note(what); };
    }

    // The action is taken by value because the coroutine outlives the call that made it; a
    // reference to the caller's temporary would dangle after the first wait.
    Routine After(float seconds, Action action) {
        co_await Seconds{seconds};
        action();
    }

    // The first call happens inside Scheduler::Run, before a frame has passed, which is why
    // journals can begin at frame 0. The loop has no end of its own: a stop, an ended lifetime or
    // a throw finishes it.
    Routine EachFrame(Action action) {
        for (;;) {
            action();
            co_await NextFrame{};
        }
    }

    Sandbox sandbox;
    // These references are initialised from sandbox, so it has to be declared before them.
    Time& time = sandbox.Get<Time>();
    Scheduler& scheduler = sandbox.Get<Scheduler>();
    FrameStreams& streams = sandbox.Get<FrameStreams>();
    Tweens& tweens = sandbox.Get<Tweens>();
    Transform& thing = sandbox.scene().Create("thing").transform();
    std::vector<std::string> journal;
};

// Everything falls due on frame 18 and is started in nearly the reverse of the expected order, so
// the journal shows the order of the phases and not that of the calls.
TEST_F(Timing, AFrameRunsTheQueueThenRoutinesInStartOrderThenStreamsThenTweens) {
    tweens.Move(thing, {1, 0}, 0.3f).OnComplete(Noting("tween"));
    streams.AfterFrames(18, {}, Noting("stream"));
    scheduler.Run(After(0.3f, Noting("first")));
    scheduler.Run(After(0.3f, Noting("second")));
    sandbox.RunFrames(17);
    // The join makes sure the action is queued before frame 18 begins.
    std::thread{[this] { sandbox.Get<MainThreadQueue>().Post(Noting("posted")); }}.join();
    sandbox.RunFrames(30);
    EXPECT_THAT(journal, ElementsAre("posted@18", "first@18", "second@18", "stream@18", "tween@18"));
    EXPECT_EQ(scheduler.count() + streams.count() + tweens.count(), 0u);
}

// Ten frames pass with time stopped. The 0.05 seconds then start to count at frame 10 and end at
// 13, while a wait of zero seconds is over on frame 1 even during the pause.
TEST_F(Timing, APauseHoldsSecondsButNotFramesOrUnscaledTweens) {
    time.timeScale = 0;
    scheduler.Run(After(0.05f, Noting("seconds")));
    scheduler.Run(After(0.0f, Noting("frame")));
    streams.AfterFrames(2, {}, Noting("stream"));
    tweens.Scale(thing, {}, 0.05f).Unscaled().OnComplete(Noting("unscaled"));
    tweens.Move(thing, {1, 0}, 0.05f).OnComplete(Noting("scaled"));
    sandbox.RunFrames(10);
    time.timeScale = 1;
    sandbox.RunFrames(10);
    EXPECT_THAT(journal, ElementsAre("frame@1", "stream@2", "unscaled@3", "seconds@13", "scaled@13"));
}

TEST_F(Timing, ARoutineThatStopsItsOwnTagRunsOnToItsNextWait) {
    scheduler.Run(EachFrame([this] {
                      // The stop takes effect at the stopper's next co_await, so its note for
                      // frame 1 is still made. The tagged routine would run later in that frame
                      // and no longer does.
                      if (time.frame() == 1) scheduler.StopTag("_");
                      Note("stopper");
                  }),
                  {}, "_");
    scheduler.Run(EachFrame(Noting("tagged")), {}, "_");
    scheduler.Run(After(0.05f, Noting("untagged")));
    sandbox.RunFrames(5);
    EXPECT_THAT(journal, ElementsAre("stopper@0", "tagged@0", "stopper@1", "untagged@3"));
}

// Both first streams are due on frame 2. The callback ends the group before the second gets its
// turn, then starts a stream in the same group that fires at 2 + 3 = 5 and at 8.
TEST_F(Timing, AGroupCanBeClearedAndRefilledFromItsOwnCallback) {
    Lifetime group;
    streams.EveryFrames(2, group, [&] {
        group.End();
        streams.EveryFrames(3, group, Noting("refill"));
    });
    streams.EveryFrames(2, group, Noting("cleared"));
    sandbox.RunFrames(8);
    EXPECT_THAT(journal, ElementsAre("refill@5", "refill@8"));
}

TEST_F(Timing, WorkStopsWhenAnyOfItsLifetimesEnds) {
    Lifetime outer;
    Lifetime inner;
    scheduler.Run(After(0.1f, Noting("routine")), outer & inner);
    streams.EveryFrames(6, outer & inner, Noting("stream"));
    tweens.Move(thing, {1, 0}, 0.1f).During(outer & inner).OnComplete(Noting("tween"));
    // Under a scope that has already ended, even the immediate first call is left out.
    scheduler.Run(EachFrame(Noting("never")), Scope::Ended());
    sandbox.RunFrames(3);
    inner.End();
    sandbox.RunFrames(10);
    EXPECT_THAT(journal, IsEmpty());
    // The tween stops after 3 of its 6 frames and leaves the object there: 1 - (1 - 0.5)² = 0.75.
    EXPECT_NEAR(thing.position().x, 0.75f, 1e-4f) << "halfway through a quadratic ease-out";
}

TEST_F(Timing, AThrowEndsThatCallOnly) {
    const Action fail = [] { throw std::runtime_error("broken"); };
    // A routine that throws is finished and counts once, whereas the stream below is called again
    // on the next frame and the stepping tween still completes.
    scheduler.Run(EachFrame(fail));
    streams.EveryFrame({}, fail);
    tweens.Move(thing, {}, 0).OnComplete(fail);
    tweens.Start(this, TweenProperty::Size, 0.05f, [&](float) { fail(); }).OnComplete(Noting("completed"));
    scheduler.Run(After(0.05f, Noting("fine")));
    sandbox.RunFrames(5);
    EXPECT_EQ(sandbox.Get<Faults>().count(), 1 + 5 + 1 + 3)
        << "the routine, each frame's stream, a completion, 3 steps";
    EXPECT_THAT(journal, ElementsAre("fine@3", "completed@3"));
}

TEST_F(Timing, WorkGoesOnWhileItsObjectIsSwitchedOff) {
    scheduler.Run(After(0.05f, Noting("routine")), thing.gameObject().lifetime());
    streams.AfterFrames(3, thing.gameObject().lifetime(), Noting("stream"));
    tweens.Move(thing, {1, 0}, 0.05f).OnComplete(Noting("tween"));
    thing.gameObject().SetActive(false);
    sandbox.RunFrames(5);
    EXPECT_THAT(journal, ElementsAre("routine@3", "stream@3", "tween@3"));
}

// The short tween runs from frame 6 to 12. The long one keeps its time and completes at 60, but no
// longer moves the object, which stays at -1.
TEST_F(Timing, OfTwoTweensOnOnePropertyTheLaterWinsAndBothComplete) {
    tweens.Move(thing, {10, 0}, 1.0f).OnComplete(Noting("long"));
    sandbox.RunFrames(6);
    tweens.Move(thing, {-1, 0}, 0.1f).OnComplete(Noting("short"));
    sandbox.RunSeconds(2);
    EXPECT_EQ(thing.position(), Vector2(-1, 0));
    EXPECT_THAT(journal, ElementsAre("short@12", "long@60"));
}

TEST_F(Timing, TweensCanBeDelayedLoopedShakenAndCompletedEarly) {
    Tween pulse = tweens.Scale(thing, Vector3{2}, 0.5f).SetDelay(1).Yoyo();
    // Samples fall every half second: 0.5 and 1.0 lie within the delay, 1.5 is the top of the
    // first swing, 2.0 is back at the start and 2.5 is the top again.
    for (const float expected : {1.0f, 1.0f, 2.0f, 1.0f, 2.0f}) {
        sandbox.RunSeconds(0.5f);
        EXPECT_NEAR(thing.localScale().x, expected, 1e-3f);
    }
    pulse.Kill();

    tweens.ShakeRotation(thing, 0.3f, 30, 30, 30);
    sandbox.RunFrames(2);
    EXPECT_GT(AngleZ(thing.rotation()), 20.0f);
    tweens.Move(thing, {3, 4}, 9).OnComplete(Noting("jumped"));
    // Killing with true finishes the work first: the move jumps to its end and reports completion,
    // and the shake returns the rotation to zero.
    tweens.Kill(&thing, true);
    EXPECT_EQ(thing.position(), Vector2(3, 4));
    EXPECT_EQ(AngleZ(thing.rotation()), 0.0f);
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
}  // namespace inkpaw
