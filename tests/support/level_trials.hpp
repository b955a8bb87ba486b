#pragma once

#include "platform/base/random.hpp"
#include "support/game.hpp"

namespace inkpaw {

// Ways to try a level that has just been opened, all through the pointer. Each says whether the level was won.

/// Gets the hint, with a video where it is not free, and traces each shape when the hand asks for it.
bool WinsByHints(Game& game);
/// Draws the hint's shapes as ordinary strokes, about 3 s apart, each as a person would copy it: shifted by up to
/// 0.05 units, turned by up to 5 degrees, 5% larger or smaller, with one or two corners up to 0.04 units out.
bool WinsByHand(Game& game, const _DataLineHint& hint, Random& random);
bool WinsByWaiting(Game& game);
/// Draws one loop of a random size at a random place.
bool WinsByLuck(Game& game, Random& random);

/// How often a level is won by hand, and by luck.
struct WinRates {
    static constexpr int kTriesByHand = 10;
    static constexpr int kTriesByLuck = 40;

    int byHand = 0;
    int byLuck = 0;

    /// Each try is a new game, in which `level` has this index.
    static WinRates Measure(const TestLevel& level, int index);
};

}  // namespace inkpaw
