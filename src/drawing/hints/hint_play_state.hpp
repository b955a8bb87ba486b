#pragma once

#include "core/game_controller.hpp"

namespace inkpaw {

/// After a win, or during a replay, hints have nothing more to say.
inline bool IsPastHints(const _GameController& game) {
    return game.statePlayGame == _StatePlayGame::Win || game.statePlayGame == _StatePlayGame::Replay;
}

inline void SetPlayStateForHint(_GameController& game, _StatePlayGame state) {
    if (!IsPastHints(game)) game.statePlayGame = state;
}

}  // namespace inkpaw
