#pragma once

#include <vector>

namespace inkpaw {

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
    void DoActionReplayGame();
    std::size_t count() const { return _listDoReplay.size(); }

private:
    std::vector<_IDoActionReplayable*> _listDoReplay;
};

}  // namespace inkpaw
