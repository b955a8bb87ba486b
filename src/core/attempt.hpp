#pragma once

#include "platform/base/lifetime.hpp"

namespace inkpaw {

/// One try at a level: from its load or replay until the player accepts Replay, Continue, Home, a level choice or a
/// bought hint. Routines, streams and tweens that belong to a try run in its scope, so that none acts on the next.
class _Attempt {
public:
    /// Ends the attempt under way, if any, and begins a new one.
    void Begin() {
        _lifetime.End();
        _isRunning = true;
    }

    void End() {
        _lifetime.End();
        _isRunning = false;
    }

    /// False in the menu, and between the end of one attempt and the start of the next.
    bool isRunning() const { return _isRunning; }
    /// While no attempt is running, work started in this scope does not run at all.
    Scope scope() const { return _isRunning ? Scope{_lifetime} : Scope::Ended(); }

private:
    Lifetime _lifetime;
    bool _isRunning = false;
};

}  // namespace inkpaw
