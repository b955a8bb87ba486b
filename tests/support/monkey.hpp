#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/random.hpp"
#include "support/game.hpp"
#include "support/referee.hpp"

namespace inkpaw {

/// A number that a longer run takes from the environment, or `fallback`.
std::int64_t FromEnvironment(const char* name, std::int64_t fallback);

/// A player who does anything at any moment, under a referee's eye. The seed decides all of it: the screen, how far the
/// player has come, and every move. Levels are won by drawing their hints.
class Monkey {
public:
    /// How far the player has come: the seed may take them further, or not.
    enum class Reach { AtLeast, Exactly };

    /// The player starts with `levelsWon` behind them, and the highest of them is where Play leads.
    Monkey(std::uint64_t seed, std::vector<TestLevel> levels, int levelsWon = 0, Reach reach = Reach::AtLeast);

    /// Runs after every frame.
    std::function<void(Game&)> afterFrame;

    /// Plays at least that many more frames, and ends by making sure that the player can still draw. On any fault it
    /// throws `std::runtime_error` with the seed and the latest moves.
    void Play(std::int64_t frames);
    /// Takes the player back to a level that takes strokes, and makes sure that they can pause and draw there. On a
    /// fault it throws as `Play` does.
    void CheckUp();
    Game& game() { return _game; }
    Referee& referee() { return *_referee; }
    const Tally& tally() const { return _tally; }

private:
    struct Habit {
        const char* name;
        void (Monkey::*perform)();
        /// How likely it is in a level that takes strokes, and anywhere else.
        int weightInPlay;
        int weightElsewhere;
    };

    GameOptions RandomOptions();
    void Act();
    void Note(std::string_view move);
    std::string Report(std::string_view fault) const;

    void TapButton();
    void TapTwoButtons();
    void TapAnywhere();
    void LeanOnButton();
    void Swipe();
    void TurnWheel();
    void PressBack();
    void Scribble();
    void Hold();
    void DrawSolution();
    void Hesitate();
    void SitThrough();
    void WalkAway();
    void SwitchConnection();
    void Restart();

    void GetBackToDrawing();
    bool ClearTheWay();
    bool CanPauseAndResume();
    bool CanDraw();
    /// Where the level takes a small loop.
    Vector2 PlaceToDraw();

    void Tap(Vector2 pixel);
    bool TakesStrokes() const;
    bool Chance(float probability) { return _random.Range(0.0f, 1.0f) < probability; }
    Vector2 RandomPixel();
    Vector2 RandomPoint();
    /// The centre of a button that a tap would reach, or any pixel when there is none.
    Vector2 AimAtButton();

    std::uint64_t _seed;
    Random _random;
    std::vector<TestLevel> _levels;
    Game _game;
    Tally _tally;
    std::optional<Referee> _referee;
    std::int64_t _frames = 0;
    std::deque<std::string> _moves;
};

/// Small levels whose hints are their winning moves, and last the thirsty dog's.
std::vector<TestLevel> OneLevelOfEachKind();
/// The same levels over and over, for several pages of level select and far enough for ball hints.
std::vector<TestLevel> SmallLevelCatalog();
/// Makes the gestures of a hint, 3 s apart, whatever comes of them.
void DrawShapesOf(const _DataLineHint& hint, Game& game);

}  // namespace inkpaw
