#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/base/event.hpp"

namespace inkpaw {

/// A thread that runs actions in the order posted. Those still waiting when it is destroyed are dropped.
class EventThread {
public:
    void Post(Action action);

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Action> _posted;
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace inkpaw
