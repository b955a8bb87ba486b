#pragma once

#include "data/catalogs.hpp"

namespace inkpaw {

class Assets;
class Container;
class Engine;

/// The levels that a game is played on.
struct GameSetup {
    _FileMap levels;
    _FileLineHint hints;

    /// Those that the two catalogs of the assets list, each read and checked now.
    static GameSetup Shipped(const Assets& assets);
};

/// Builds the game's one scene in an empty engine, and returns the game's container. The engine's services must hold
/// a `SaveStore` and the outside clients already. The main menu is up from the first frame.
Container& AssembleGame(Engine& engine, const GameSetup& setup);

}  // namespace inkpaw
