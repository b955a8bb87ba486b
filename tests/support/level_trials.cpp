#include "support/level_trials.hpp"

#include <numbers>

#include "drawing/hints/create_line_hint.hpp"

namespace inkpaw {
namespace {

/// How long the last shape has to do its work.
constexpr Duration kOutcome = 15s;
constexpr Duration kBetweenShapes = 3s;
constexpr float kUnsteadiness = 0.05f;
constexpr Rect kPlayArea{{-2.8f, -4.5f}, {2.8f, 3.8f}};

void BuyHint(Game& game) {
    game.ClickWhenReady("hint");
    game.Wait(4s);
    if (!game.Ad().empty()) game.Click("ad-close");
}

bool AsksForShapeOrIsWon(Game& game) {
    return game.PlayState() == _StatePlayGame::ShowHint || IsWon(game);
}

Vector2 RandomShift(Random& random) {
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return random.Range(0.0f, kUnsteadiness) * Vector2{std::cos(angle), std::sin(angle)};
}

}  // namespace

bool WinsByHints(Game& game) {
    if (!HasFreeHint(game.Level())) BuyHint(game);
    const auto& hint = game.Get<_CreateLineHint>();
    while (game.Reaches(AsksForShapeOrIsWon, kOutcome) && !IsWon(game)) {
        if (hint.awaitedHint() == _TypeLineHint::Circle) {
            game.DropBall(hint.posLineHintCircle());
        } else {
            game.DrawStroke(hint.arrayPointsHint);
        }
        if (!hint.isDrawLint) return IsWon(game);
        game.Reaches([&](Game& now) { return !hint.isDrawLint || IsWon(now); }, kBetweenShapes);
    }
    return IsWon(game);
}

bool WinsByHand(Game& game, const _DataLineHint& hint, Random& random) {
    for (std::size_t i = 0; i < hint.dataListLineHints->size(); ++i) {
        if (i > 0 && game.Reaches(IsWon, kBetweenShapes * random.Range(0.9f, 1.1f))) return true;
        const Vector2 shift = RandomShift(random);
        if (hint.typeLineHint->at(i) == _TypeLineHint::Circle) {
            game.DropBall(hint.posLineHint->at(i) + shift);
        } else {
            std::vector<Vector2> corners = hint.dataListLineHints->at(i);
            for (Vector2& corner : corners) corner += shift;
            game.DrawStroke(corners);
        }
    }
    return game.Reaches(IsWon, kOutcome);
}

bool WinsByWaiting(Game& game) {
    return game.Reaches(IsWon, 20s);
}

bool WinsByLuck(Game& game, Random& random) {
    const float radius = random.Range(0.3f, 0.8f);
    game.DrawLoop({random.Range(kPlayArea.min.x + radius, kPlayArea.max.x - radius),
                   random.Range(kPlayArea.min.y + radius, kPlayArea.max.y - radius)},
                  radius);
    return game.Reaches(IsWon, kOutcome);
}

WinRates WinRates::Measure(const TestLevel& level, int index) {
    // Without its hint file a teaching level cannot swap a stroke for the stored shape.
    const TestLevel unaided{level.map};
    Random random{static_cast<std::uint64_t>(index)};
    WinRates rates;
    for (int i = 0; i < kTriesByHand; ++i) {
        Game game{unaided, index};
        rates.byHand += WinsByHand(game, level.hint.value(), random);
    }
    for (int i = 0; i < kTriesByLuck; ++i) {
        Game game{unaided, index};
        rates.byLuck += WinsByLuck(game, random);
    }
    return rates;
}

}  // namespace inkpaw
