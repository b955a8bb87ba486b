#pragma once

#include <vector>

#include "support/game.hpp"

// What the benchmarks and the budget tests have the game do. Each throws when the game does not get there.

namespace inkpaw {

class Display;

inline constexpr int kMostDrawCalls = 30;

/// A basin as wide as the screen.
TestLevel Basin();
/// Fifty round and lobed shapes above the basin.
std::vector<std::vector<Vector2>> PileStrokes();
/// Draws one straight after the other, a point a frame, and lets the last one land.
void PileUp(Game& game, const std::vector<std::vector<Vector2>>& strokes);

/// Presses and traces a wavy loop that has this many points, without releasing.
void TraceLongStroke(Game& game, int points);

int LevelCount(const Game& game);
/// Looks at each page of the skin shop, and goes back to the menu.
void BrowseSkins(Game& game);

/// Leaves a level untouched, online and with the idle watcher running, and counts the allocations of its frames and
/// pictures once it has settled.
std::int64_t AllocationsAtRest(const GameOptions& options, int level, Display& display);
/// The most that a picture of any level takes, for a player who visits the skin shop and wins them all by their hints.
int MostDrawCallsOfAnyLevel(Display& display);
int DrawCallsOfPile(Display& display);

}  // namespace inkpaw
