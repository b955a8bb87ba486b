/*
 * Drives the game through fixed scenes and reads how many draw calls or allocations they cost.
 * Strokes are computed first as plain lists of points and then fed in as one press and a move for
 * each point. The pile runs through Basin, PileStrokes and PileUp before a single picture is
 * measured, while the whole-level workloads hang their drawing on afterFrame, so that pictures are
 * taken while the game runs. Draw calls are read straight after Display::Show, since the number
 * belongs to the picture just shown.
 */
#include "bench/workloads.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bench/allocations.hpp"
#include "bench/display.hpp"
#include "data/data_game.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_registry.hpp"
#include "platform/base/random.hpp"
#include "platform/render/line_renderer.hpp"
#include "support/level_trials.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
/// Just over the distance at which a stroke gets a new point.
constexpr float kPointSpacing = 0.11f;

/// A loop whose radius swells and shrinks by the share `depth`, `lobes` times.
struct Flower {
    Vector2 centre;
    float radius;
    int lobes;
    float depth;

    /// As far apart as a stroke's points, and ending short of the start.
    std::vector<Vector2> Points() const {
        // Fine enough that neighbouring samples of the 1.9 wide, 13-lobed loop lie less than 0.003
        // apart, so a kept point overshoots the spacing by very little.
        constexpr int kSamples = 20000;
        std::vector<Vector2> points;
        for (int i = 0; i < kSamples; ++i) {
            const float angle = kFullTurn * static_cast<float>(i) / kSamples;
            const float reach = radius * (1.0f + depth * std::cos(static_cast<float>(lobes) * angle));
            const Vector2 point = centre + reach * Vector2{std::sin(angle), std::cos(angle)};
            // Measured from the last point kept, not from the last sample. The first sample is
            // kept because the list is still empty, which also guards the call of back().
            if (points.empty() || glm::distance(points.back(), point) >= kPointSpacing) points.push_back(point);
        }
        // The last point kept can fall almost on the first one, so it is dropped to leave a gap.
        points.pop_back();
        return points;
    }
};

// The points must not be empty. The stroke is left pressed, and a caller that wants a shape has to
// release it.
void PressAndFollow(Game& game, std::span<const Vector2> points) {
    game.Press(points.front());
    for (const Vector2 point : points) game.Move(point);
}

}  // namespace

TestLevel Basin() {
    TestLevel level = levels::Floor();
    const auto wall = [](float inner, float outer) {
        return levels::Shape({{inner, levels::kFloorY}, {inner, 4.0f}, {outer, 4.0f}, {outer, levels::kFloorY}});
    };
    // The inner sides leave x from -2.75 to 2.75 free. A stroke of the pile reaches at most 2 +
    // 0.2 + 0.38 * 1.3 = 2.694 to either side, so it starts between the walls.
    level.map.dataSplinesShapeInScene = std::vector{wall(-2.75f, -4.0f), wall(2.75f, 4.0f)};
    return level;
}

std::vector<std::vector<Vector2>> PileStrokes() {
    constexpr int kShapes = 50;
    constexpr int kColumns = 5;
    constexpr float kLeftColumn = -2.0f;
    constexpr float kHeight = 3.2f;
    // A fixed seed, so every run draws the same pile and its numbers can be compared.
    Random random{1};
    std::vector<std::vector<Vector2>> strokes;
    // With five columns, 2 * i % 5 runs 0, 2, 4, 1, 3, which puts the shapes at x = -2, 0, 2, -1,
    // 1 before the random shift.
    for (int i = 0; i < kShapes; ++i) {
        // Every other column, so that a stroke keeps clear of the shape before it.
        const float x = kLeftColumn + static_cast<float>(2 * i % kColumns) + random.Range(-0.2f, 0.2f);
        // Braces evaluate from left to right, which keeps the order of the random draws fixed.
        // Reordering the fields would change the pile.
        const Flower shape{{x, kHeight}, random.Range(0.28f, 0.38f), random.Range(2, 6), random.Range(0.0f, 0.3f)};
        strokes.push_back(shape.Points());
    }
    return strokes;
}

void PileUp(Game& game, const std::vector<std::vector<Vector2>>& strokes) {
    for (const std::vector<Vector2>& stroke : strokes) {
        PressAndFollow(game, stroke);
        game.Release();
    }
    game.Wait(2s);
    if (game.Shapes() != std::ssize(strokes)) throw std::runtime_error("a shape of the pile was refused");
}

void TraceLongStroke(Game& game, int points) {
    const std::vector<Vector2> loop = Flower{{0.0f, 0.6f}, 1.9f, 13, 0.33f}.Points();
    // Checked before the span is cut, because first() with more points than the loop has is
    // undefined.
    if (std::ssize(loop) < points) throw std::runtime_error("the loop has too few points");
    PressAndFollow(game, std::span{loop}.first(static_cast<std::size_t>(points)));
    // Reads the first line of the registry, so the traced stroke has to be the first one in the
    // game.
    const auto* outline = game.Get<_LineRegistry>().lines().at(0)->gameObject().Find<LineRenderer>();
    if (outline->positionCount() != points) throw std::runtime_error("the stroke lost points");
}

int LevelCount(const Game& game) {
    return game.Get<_DataGame>().numMapInGame;
}

void BrowseSkins(Game& game) {
    for (const char* button : {"skins", "tab-clothes", "tab-themes", "tab-traces", "tab-hats"}) {
        game.ClickWhenReady(button);
        // Half a second is 30 frames, so a picture on every 20th frame catches each page at least
        // once.
        game.Wait(0.5s);
    }
    game.Back();
    game.Wait(0.5s);
}

std::int64_t AllocationsAtRest(const GameOptions& options, int level, Display& display) {
    // Long enough for a hint's hand to have gone, and for every blink and bark to have come round once.
    constexpr Duration kSettling = 12s;
    constexpr Duration kWatching = 8s;
    constexpr std::size_t kMostSounds = 1000;
    Game game{options};
    // Room made in advance, so that noting a sound does not grow the list and add to the count.
    game.audio().played.reserve(kMostSounds);
    // The idle watcher spares a player's first day.
    game.application().now += std::chrono::days{2};
    game.Restart();
    game.OpenLevel(level);
    game.afterFrame = [&] { display.Show(game); };
    game.Wait(kSettling);

    // Only the difference counts; whatever was allocated while starting and settling is already in
    // this number.
    const std::int64_t before = AllocationCount();
    game.Wait(kWatching);
    const std::int64_t allocations = AllocationCount() - before;

    // The idle ad has to turn up within 40 more seconds, which proves that the watcher was at work
    // during the count. No pictures are needed for that.
    game.afterFrame = {};
    if (!game.Reaches([](Game& now) { return now.Ad() == "interstitial"; }, 40s))
        throw std::runtime_error("the idle watcher was not running");
    return allocations;
}

int MostDrawCallsOfAnyLevel(Display& display) {
    constexpr int kFramesPerPicture = 20;
    constexpr int kFramesPerPlayPicture = 120;
    Game game;
    game.Get<_DataGame>().SetMaxMapPlayer(LevelCount(game) - 1);
    // Shop pictures are shown but not counted: they only leave the display in the state that such
    // a visit leaves behind.
    game.afterFrame = [&] {
        if (game.Frame() % kFramesPerPicture == 0) display.Show(game);
    };
    BrowseSkins(game);

    int most = 0;
    const auto count = [&] {
        display.Show(game);
        most = std::max(most, display.drawCalls());
    };
    for (int level = 0; level < LevelCount(game); ++level) {
        // Nothing is drawn while the level opens. Its first picture is counted by hand, and then
        // one on every 120th frame of play, as long as no ad is up.
        game.afterFrame = {};
        game.OpenLevel(level);
        count();
        game.afterFrame = [&] {
            if (game.Frame() % kFramesPerPlayPicture == 0 && game.Ad().empty()) count();
        };
        if (!WinsByHints(game)) throw std::runtime_error("a level was not won by its hint");
    }
    return most;
}

int DrawCallsOfPile(Display& display) {
    Game game{Basin()};
    PileUp(game, PileStrokes());
    display.Show(game);
    return display.drawCalls();
}

}  // namespace inkpaw
