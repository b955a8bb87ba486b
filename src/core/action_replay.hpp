#pragma once

#include <vector>

namespace inkpaw {

/// Resets itself when its level is replayed.
class _IDoActionReplayable {
public:
    virtual ~_IDoActionReplayable() = default;
    virtual void DoReplay() = 0;
};

/// The objects that must reset themselves when a level is replayed.
class _ActionReplay {
public:
    void RegisterDoReplay(_IDoActionReplayable& go);
    void DeregisterDoreplay(_IDoActionReplayable& go);
    /// In the order of registration. The list must not change meanwhile.
    void DoActionReplayGame();
    std::size_t count() const { return _listDoReplay.size(); }

private:
    std::vector<_IDoActionReplayable*> _listDoReplay;
};

}  // namespace inkpaw
