/*
 * Keeps subscribers with the frame on which each is next due, and runs the due ones in Step. Those
 * whose scope has ended are dropped after the pass.
 */
#include "platform/timing/frame_streams.hpp"

#include "platform/base/faults.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {

void FrameStreams::EveryFrames(int frames, Scope scope, Action action) {
    _subscribers.push_back({std::move(action), std::move(scope), _time.frame() + frames, frames});
}

void FrameStreams::AfterFrames(int frames, Scope scope, Action action) {
    _subscribers.push_back({std::move(action), std::move(scope), _time.frame() + frames, 0});
}

void FrameStreams::Step() {
    // An action may subscribe others while this runs: growing a std::list leaves the current
    // reference valid.
    for (Subscriber& subscriber : _subscribers) {
        if (subscriber.dueFrame > _time.frame() || !subscriber.scope.alive()) continue;
        subscriber.dueFrame += subscriber.period;
        _faults.Guard(subscriber.action);
        if (subscriber.period == 0) subscriber.scope = Scope::Ended();
    }
    _subscribers.remove_if([](const Subscriber& subscriber) { return !subscriber.scope.alive(); });
}

}  // namespace inkpaw
