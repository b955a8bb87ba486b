#pragma once

namespace inkpaw {

class Container;
class _DataGame;

/// What the running game holds in memory only: the current level, and the copy of the coins that everyone reads.
class _DataPureGame {
public:
    void Inject(Container& container);

    int getNumCoin() const { return _numCoin; }
    /// For `_DataGame` alone, which has saved the value.
    void setNumCoin(int coins) { _numCoin = coins; }

    /// The index of the level being played, or about to be.
    int numMapCurrent() const { return _numMapCurrentCurrent; }
    /// A level that does not exist becomes the highest one reached, and at most the last.
    void SetNumMapCurrent(int level);

private:
    _DataGame* _dataGame = nullptr;
    int _numCoin = 0;
    int _numMapCurrentCurrent = 0;
};

}  // namespace inkpaw
