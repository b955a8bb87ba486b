#pragma once

#include <cstdint>

namespace inkpaw {

enum class _TypeScene : std::uint8_t { MainMenu, GamePlay };

/// A touch starts a line only in `EnableDraw` and `ShowHint`.
enum class _StatePlayGame : std::uint8_t { LoadOpenMap, EnableDraw, Win, ShowHint, Replay, DisableDraw };

enum class _StateDrawLine : std::uint8_t {
    BeginDraw,
    Drawing,
    EndDraw,
    DisbaleLine,
    DrawSpecial,
    DropLineSpecial,
    LineHint,
    LineDisableImmidiate,
    Null,
};

/// The levels that teach: they show their hint at once and for nothing.
constexpr bool HasFreeHint(int level) {
    return level == 0 || level == 1 || level == 3 || level == 4;
}

}  // namespace inkpaw
