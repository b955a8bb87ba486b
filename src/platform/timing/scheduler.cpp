/*
 * Runs routines from wait to wait: each resume yields a delay, which sets when Step next continues
 * that routine. Run makes the first resume at once, before it returns.
 */
#include "platform/timing/scheduler.hpp"

#include "platform/base/faults.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {

void Scheduler::Run(Routine routine, Scope scope, std::string_view tag) {
    if (!scope.alive()) return;
    _entries.push_back({std::move(routine), std::move(scope), std::string{tag}});
    Resume(_entries.back());
}

void Scheduler::StopTag(std::string_view tag) {
    for (Entry& entry : _entries) {
        // Only marked here; Step removes it later, so a routine can stop its own tag while it is
        // running.
        if (entry.tag == tag) entry.isStopped = true;
    }
}

void Scheduler::Step() {
    for (Entry& entry : _entries) {
        // The frame test makes even a zero wait last until another frame.
        const bool isDue = entry.resumedFrame < _time.frame() && entry.dueTime <= _time.now() + kTimeTolerance;
        if (isDue && !entry.isOver()) Resume(entry);
    }
    _entries.remove_if([](const Entry& entry) { return entry.isOver(); });
}

void Scheduler::Resume(Entry& entry) {
    entry.resumedFrame = _time.frame();
    _faults.Guard([&] { entry.dueTime = _time.now() + entry.routine.Resume(); });
}

}  // namespace inkpaw
