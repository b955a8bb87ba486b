/*
 * Runs posted actions one at a time on a thread of its own.
 */
#include "platform/desktop/event_thread.hpp"

namespace inkpaw {

void EventThread::Post(Action action) {
    const std::scoped_lock lock{_mutex};
    _posted.push_back(std::move(action));
    _wake.notify_one();
}

void EventThread::Run(const std::stop_token& stop) {
    std::unique_lock lock{_mutex};
    while (_wake.wait(lock, stop, [this] { return !_posted.empty(); }) && !stop.stop_requested()) {
        Action action = std::move(_posted.front());
        _posted.pop_front();
        // Running unlocked lets other threads post meanwhile, and the action itself, which would
        // otherwise deadlock.
        lock.unlock();
        RunIfSet(std::move(action));
        lock.lock();
    }
}

}  // namespace inkpaw
