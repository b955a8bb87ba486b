#pragma once

#include <mutex>
#include <vector>

#include "platform/base/event.hpp"

namespace inkpaw {

class Faults;

/// Takes actions from any thread and runs them on the main thread early in the next frame, in the order posted.
class MainThreadQueue {
public:
    explicit MainThreadQueue(Faults& faults) : _faults(faults) {}

    void Post(Action action);
    /// A callback for any thread, which posts `action` each time it is called.
    Action Deferred(Action action);
    void Drain();

private:
    Faults& _faults;
    std::mutex _mutex;
    std::vector<Action> _posted;
};

}  // namespace inkpaw
