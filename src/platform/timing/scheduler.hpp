#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "platform/base/lifetime.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Faults;
class Time;

/// Runs routines. Those due in one frame resume in the order in which they were started.
class Scheduler {
public:
    Scheduler(const Time& time, Faults& faults) : _time(time), _faults(faults) {}

    /// Runs the first step now and the rest when due, for as long as `scope` lasts. In an ended scope nothing runs.
    void Run(Routine routine, Scope scope = {}, std::string_view tag = {});
    /// A routine that stops its own tag runs on to its next wait.
    void StopTag(std::string_view tag);

    std::size_t count() const { return _entries.size(); }
    void Step();

private:
    struct Entry {
        Routine routine;
        Scope scope;
        std::string tag;
        std::int64_t resumedFrame = 0;
        double dueTime = 0.0;
        bool isStopped = false;

        bool isOver() const { return isStopped || routine.done() || !scope.alive(); }
    };

    void Resume(Entry& entry);

    const Time& _time;
    Faults& _faults;
    std::list<Entry> _entries;
};

}  // namespace inkpaw
