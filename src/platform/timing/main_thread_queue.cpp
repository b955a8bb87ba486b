/*
 * Collects actions under a mutex and runs them through the fault guard when drained.
 */
#include "platform/timing/main_thread_queue.hpp"

#include "platform/base/faults.hpp"

namespace inkpaw {

void MainThreadQueue::Post(Action action) {
    const std::scoped_lock lock{_mutex};
    _posted.push_back(std::move(action));
}

Action MainThreadQueue::Deferred(Action action) {
    return [this, action = std::move(action)] { Post(action); };
}

void MainThreadQueue::Drain() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock{_mutex};
        // Taking the list out frees the mutex before any action runs, so an action may itself
        // post; that one waits for the next Drain.
        due.swap(_posted);
    }
    for (const Action& action : due) _faults.Guard(action);
}

}  // namespace inkpaw
