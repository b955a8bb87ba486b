#pragma once

#include <array>
#include <string_view>

#include "platform/base/random.hpp"
#include "support/game.hpp"

namespace inkpaw {

// Ways to try a level that has just been opened, all through the pointer. Each says whether the level was won.

/// Gets the hint, with a video where it is not free, and traces each shape when the hand asks for it.
bool WinsByHints(Game& game);
/// Draws the hint's shapes as ordinary strokes, about 3 s apart, each as a person would copy it: shifted by up to
/// 0.05 units, turned by up to 5 degrees, 5% larger or smaller, with one or two corners up to 0.04 units out. Each
/// stroke moves within a tenth of `perFrame` world units a frame, and sets off at a random moment of a frame.
bool WinsByHand(Game& game, const _DataLineHint& hint, float perFrame, Random& random);
bool WinsByWaiting(Game& game);
/// Draws one loop of a random size at a random place.
bool WinsByLuck(Game& game, Random& random);

/// The corners of an upright rectangle, from its top left.
std::vector<Vector2> Block(Vector2 centre, Vector2 size);

/// Draws one plain shape with its middle at `spot`: the corners of a block, pole, plank or wedge, or a ball where
/// there are none. Says whether the level took it, and whether it won.
struct PlainTry {
    bool isTaken = false;
    bool isWon = false;
};
PlainTry TryPlainShape(Game& game, const std::vector<Vector2>& corners, Vector2 spot);

/// How often one plain shape, drawn as a first try would draw it, wins a level. Each kind is tried on a grid of
/// spots over the play area, one shape in each fresh game; a shape that the level refuses when it is let go does not
/// count.
struct PlainShapeWins {
    struct Kind {
        std::string_view name;
        /// About the shape's middle; empty for a ball.
        std::vector<Vector2> corners;
        Vector2 size;
    };
    static const std::array<Kind, 8> kKinds;
    /// Spots across and up the play area, each kind kept wholly within it.
    static constexpr int kColumns = 7;
    static constexpr int kRows = 10;

    int taken = 0;
    int won = 0;
    std::array<int, kKinds.size()> wonByKind{};

    double share() const { return taken == 0 ? 0.0 : static_cast<double>(won) / taken; }

    static PlainShapeWins Measure(const TestLevel& level, int index);
};

/// How often a level is won by hand, and by luck.
struct WinRates {
    /// World units a frame: a slow hand, an ordinary one, and a swipe across the screen in half a second.
    static constexpr std::array kHandSpeeds{0.06f, 0.15f, 0.25f};
    /// At each speed.
    static constexpr int kTriesByHand = 10;
    static constexpr int kTriesByLuck = 40;

    std::array<int, kHandSpeeds.size()> byHand{};
    int byLuck = 0;

    /// Each try is a new game, in which `level` has this index.
    static WinRates Measure(const TestLevel& level, int index);
};

}  // namespace inkpaw
