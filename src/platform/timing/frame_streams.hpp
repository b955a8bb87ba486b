#pragma once

#include <cstdint>
#include <list>

#include "platform/base/event.hpp"
#include "platform/base/lifetime.hpp"

namespace inkpaw {

class Faults;
class Time;

/// Calls subscribers on a count of frames, whatever the time scale, for as long as their scope lasts. A `Lifetime` is
/// their group: end it to clear them.
class FrameStreams {
public:
    FrameStreams(const Time& time, Faults& faults) : _time(time), _faults(faults) {}

    /// From the next frame on.
    void EveryFrame(Scope scope, Action action) { EveryFrames(1, std::move(scope), std::move(action)); }
    /// First `frames` frames from now.
    void EveryFrames(int frames, Scope scope, Action action);
    /// Once.
    void AfterFrames(int frames, Scope scope, Action action);

    std::size_t count() const { return _subscribers.size(); }
    void Step();

private:
    struct Subscriber {
        Action action;
        Scope scope;
        std::int64_t dueFrame;
        int period;  ///< Frames; 0 for a single call.
    };

    const Time& _time;
    Faults& _faults;
    std::list<Subscriber> _subscribers;
};

}  // namespace inkpaw
