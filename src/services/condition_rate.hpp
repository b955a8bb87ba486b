#pragma once

namespace inkpaw {

/// Decides when to ask for a rating: once in a run, at the sixth win.
class _ConditionRate {
public:
    /// Counts a win, and tells whether it is the one to ask at.
    bool isShowRate() {
        if (_countWinLevelToShowRate > _numWinLevelShowRate) return false;
        return _countWinLevelToShowRate++ == _numWinLevelShowRate;
    }

private:
    int _countWinLevelToShowRate = 0;
    int _numWinLevelShowRate = 5;
};

/// Empty, since `_DataGame` decides when a player is welcomed back.
class _ConditionShowPoupWelcomeBack {};

}  // namespace inkpaw
