/*
 * Plays levels through the pointer in several ways and counts the wins: by following the hint, by
 * copying it with a person's inaccuracy, by waiting, by a random loop and by plain shapes on a
 * grid. The single tries act on a game that the caller has opened and wait for the win within a
 * time limit. The two Measure functions give each try a new game built from the level's map alone,
 * and add up the results.
 */
#include "support/level_trials.hpp"

#include <numbers>

#include "drawing/hints/create_line_hint.hpp"

namespace inkpaw {
namespace {

/// How long the last shape has to do its work.
constexpr Duration kOutcome = 15s;
constexpr Duration kBetweenShapes = 3s;
// World units, as is kWobble; kMostTurn is in degrees, and kMostResize and kMostPaceChange are
// fractions.
constexpr float kUnsteadiness = 0.05f;
constexpr float kMostTurn = 5.0f;
constexpr float kMostResize = 0.05f;
constexpr int kMostWobbles = 2;
constexpr float kWobble = 0.04f;
constexpr float kMostPaceChange = 0.1f;
constexpr Rect kPlayArea{{-2.8f, -4.5f}, {2.8f, 3.8f}};

// The click may bring up a video. It gets 4 s before its close button is pressed; with no video
// there is nothing to close.
void BuyHint(Game& game) {
    game.ClickWhenReady("hint");
    game.Wait(4s);
    if (!game.Ad().empty()) game.Click("ad-close");
}

bool AsksForShapeOrIsWon(Game& game) {
    return game.PlayState() == _StatePlayGame::ShowHint || IsWon(game);
}

// The distance is drawn evenly from 0 to `most`, so small offsets are as likely as large ones and
// the points crowd towards the middle.
Vector2 RandomOffset(Random& random, float most) {
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return random.Range(0.0f, most) * Vector2{std::cos(angle), std::sin(angle)};
}

/// A person's own copy of a shape: somewhat off its place, turned about its middle, larger or smaller, and with a
/// corner or two out of line.
std::vector<Vector2> DrawnByHand(std::vector<Vector2> corners, Random& random) {
    // The middle is the mean of the corners, so there must be at least one.
    Vector2 middle{};
    for (const Vector2 corner : corners) middle += corner;
    middle /= static_cast<float>(corners.size());

    const float turn = glm::radians(random.Range(-kMostTurn, kMostTurn));
    const float size = random.Range(1.0f - kMostResize, 1.0f + kMostResize);
    const Vector2 shift = RandomOffset(random, kUnsteadiness);
    const float cos = std::cos(turn);
    const float sin = std::sin(turn);
    for (Vector2& corner : corners) {
        // Scaled and turned about the middle, then shifted. A corner 1.0 to the right of it, with
        // size 1.05 and no turn, ends 1.05 to the right plus the shift.
        const Vector2 out = (corner - middle) * size;
        corner = middle + shift + Vector2{out.x * cos - out.y * sin, out.x * sin + out.y * cos};
    }
    // The upper bound of an integer Range is left out, so this gives one or two wobbles. Both may
    // fall on the same corner and add up.
    for (int wobbles = random.Range(1, kMostWobbles + 1); wobbles > 0; --wobbles) {
        corners.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(corners.size())))) +=
            RandomOffset(random, kWobble);
    }
    return corners;
}

}  // namespace

// Clockwise from the top left: a size of {0.5, 0.5} about the origin starts at {-0.25, 0.25}.
std::vector<Vector2> Block(Vector2 centre, Vector2 size) {
    const Vector2 half = size / 2.0f;
    return {centre + Vector2{-half.x, half.y}, centre + half, centre + Vector2{half.x, -half.y}, centre - half};
}

// Corners lie about the origin because TryPlainShape adds the spot to each. The size is the
// shape's full extent, from which Measure works out how far to stay from the edges.
const std::array<PlainShapeWins::Kind, 8> PlainShapeWins::kKinds{{
    {"pebble", Block({}, {0.5f, 0.5f}), {0.5f, 0.5f}},
    {"block", Block({}, {0.9f, 0.9f}), {0.9f, 0.9f}},
    {"boulder", Block({}, {1.4f, 1.4f}), {1.4f, 1.4f}},
    {"pole", Block({}, {0.3f, 1.6f}), {0.3f, 1.6f}},
    {"plank", Block({}, {1.8f, 0.3f}), {1.8f, 0.3f}},
    {"wedge up to the right", {{0.6f, 0.45f}, {0.6f, -0.45f}, {-0.6f, -0.45f}}, {1.2f, 0.9f}},
    {"wedge up to the left", {{-0.6f, 0.45f}, {0.6f, -0.45f}, {-0.6f, -0.45f}}, {1.2f, 0.9f}},
    {"ball", {}, {0.7f, 0.7f}},
}};

bool WinsByHints(Game& game) {
    if (!HasFreeHint(game.Level())) BuyHint(game);
    const auto& hint = game.Get<_CreateLineHint>();
    // Each round waits until the game asks for a shape, and ends the trial if neither a request
    // nor a win comes in time.
    while (game.Reaches(AsksForShapeOrIsWon, kOutcome) && !IsWon(game)) {
        if (hint.awaitedHint() == _TypeLineHint::Circle) {
            game.DropBall(hint.posLineHintCircle());
        } else {
            game.DrawStroke(hint.arrayPointsHint);
        }
        if (!hint.isDrawLint) return IsWon(game);
        // Waits for the flag to drop before looking for the next request.
        game.Reaches([&](Game& now) { return !hint.isDrawLint || IsWon(now); }, kBetweenShapes);
    }
    return IsWon(game);
}

bool WinsByHand(Game& game, const _DataLineHint& hint, float perFrame, Random& random) {
    for (std::size_t i = 0; i < hint.dataListLineHints->size(); ++i) {
        // No wait before the first shape. Later ones follow after 2.7 to 3.3 s, unless the shapes
        // drawn so far win in the meantime.
        if (i > 0 && game.Reaches(IsWon, kBetweenShapes * random.Range(0.9f, 1.1f))) return true;
        // At 0.15 units a frame the stroke runs at 0.135 to 0.165; the second number is the moment
        // within the frame.
        game.pace =
            Pace{perFrame * random.Range(1.0f - kMostPaceChange, 1.0f + kMostPaceChange), random.Range(0.0f, 1.0f)};
        if (hint.typeLineHint->at(i) == _TypeLineHint::Circle) {
            game.DropBall(hint.posLineHint->at(i) + RandomOffset(random, kUnsteadiness));
        } else {
            game.DrawStroke(DrawnByHand(hint.dataListLineHints->at(i), random));
        }
    }
    return game.Reaches(IsWon, kOutcome);
}

bool WinsByWaiting(Game& game) {
    return game.Reaches(IsWon, 20s);
}

bool WinsByLuck(Game& game, Random& random) {
    // The radius is chosen first, so that the centre can be kept that far from the edges: with
    // 0.5, x lies between -2.3 and 2.3.
    const float radius = random.Range(0.3f, 0.8f);
    game.DrawLoop({random.Range(kPlayArea.min.x + radius, kPlayArea.max.x - radius),
                   random.Range(kPlayArea.min.y + radius, kPlayArea.max.y - radius)},
                  radius);
    return game.Reaches(IsWon, kOutcome);
}

PlainTry TryPlainShape(Game& game, const std::vector<Vector2>& corners, Vector2 spot) {
    if (corners.empty()) {
        game.DropBall(spot);
    } else {
        std::vector<Vector2> placed = corners;
        for (Vector2& corner : placed) corner += spot;
        game.DrawStroke(placed);
    }
    // A refused shape fades away without ever turning solid.
    const auto isSolidOrWon = [](Game& now) { return now.Shapes() > 0 || IsWon(now); };
    // Any shape counts here, so the game must have none before the try. With no solid shape within
    // a second, both answers are false.
    if (!game.Reaches(isSolidOrWon, 1s)) return {};
    return {true, game.Reaches(IsWon, kOutcome)};
}

PlainShapeWins PlainShapeWins::Measure(const TestLevel& level, int index) {
    const TestLevel unaided{level.map};
    PlainShapeWins wins;
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
        const Vector2 half = kKinds.at(kind).size / 2.0f;
        // The middles keep half a shape away from each edge: a block 0.9 wide is tried from x =
        // -2.35 to 2.35.
        const Rect spots{kPlayArea.min + half, kPlayArea.max - half};
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                // From 0 to 1 with both ends included: column 3 of 7 gives 3 / 6, the middle.
                const Vector2 along{static_cast<float>(column) / (kColumns - 1), static_cast<float>(row) / (kRows - 1)};
                const Vector2 spot = spots.min + spots.size() * along;
                Game game{unaided, index};
                const PlainTry plain = TryPlainShape(game, kKinds.at(kind).corners, spot);
                wins.taken += plain.isTaken;
                wins.won += plain.isWon;
                wins.wonByKind.at(kind) += plain.isWon;
            }
        }
    }
    return wins;
}

WinRates WinRates::Measure(const TestLevel& level, int index) {
    // Without its hint file a teaching level cannot swap a stroke for the stored shape.
    const TestLevel unaided{level.map};
    // Seeded with the index, so a level meets the same tries in each run; one generator serves all
    // of them, so that the tries differ from each other.
    Random random{static_cast<std::uint64_t>(index)};
    WinRates rates;
    for (std::size_t speed = 0; speed < kHandSpeeds.size(); ++speed) {
        for (int i = 0; i < kTriesByHand; ++i) {
            Game game{unaided, index};
            // The hint comes from `level`, not from the game, which has none. A level without one
            // makes value() throw.
            rates.byHand.at(speed) += WinsByHand(game, level.hint.value(), kHandSpeeds.at(speed), random);
        }
    }
    for (int i = 0; i < kTriesByLuck; ++i) {
        Game game{unaided, index};
        rates.byLuck += WinsByLuck(game, random);
    }
    return rates;
}

}  // namespace inkpaw
