/*
 * Gives the curtain two steps, a restart and a hint.
 */
#include "ui/bought_hint.hpp"

#include "core/game_controller.hpp"
#include "core/ui_load_scene.hpp"
#include "drawing/hints/create_line_hint.hpp"

namespace inkpaw {

void ReplayWithHint(_UiLoadScene& curtain, _GameController& game, _CreateLineHint& hint, Action onReady) {
    const auto restart = [&game] {
        game.statePlayGame = _StatePlayGame::DisableDraw;
        game.ReplayGame();
    };
    // Both steps hold the game and the hint by reference, so those must outlive the transition;
    // onReady is moved in.
    const auto showHint = [&hint, onReady = std::move(onReady)] {
        onReady();
        hint.CreateALineHint();
    };
    curtain.DoLoadOutPanel(restart, showHint);
}

}  // namespace inkpaw
