/*
 * Measures the game's logic: the frames of a growing pile, the release of a long stroke, the
 * loading of levels, and allocations at rest. Each benchmark prepares its game outside the clock,
 * times just the work in question, and gives that time to the library as well as to its own
 * samples. The figures come from those samples after the last iteration, as medians, percentiles
 * or totals.
 */
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/benchmarks.hpp"
#include "bench/display.hpp"
#include "bench/figures.hpp"
#include "bench/workloads.hpp"
#include "core/game_controller.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

Milliseconds TimeLoad(Game& game, int level, Display& display) {
    // The props come to life half a second after the rest is built.
    constexpr Duration kBuilding = 0.6s;
    auto& controller = game.Get<_GameController>();
    // Choosing the level comes before the clock starts; clearing the old level, building the new
    // one and drawing it are timed.
    game.Get<_DataPureGame>().SetNumMapCurrent(level);
    return TimeOf([&] {
        controller.ResetAllObjectWhenGoBackHome();
        game.RunFrames(2);
        controller.LoadLevel(level);
        game.Wait(kBuilding);
        display.Show(game);
    });
}

}  // namespace

void PileFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames;
    Milliseconds steps{};
    for ([[maybe_unused]] const auto iteration : state) {
        Game game{Basin()};
        const auto& physics = game.Get<PhysicsWorld>();
        // The strokes are made before the clock starts, or the first frame would be charged for
        // them.
        const std::vector<std::vector<Vector2>> strokes = PileStrokes();
        Clock::time_point start = Clock::now();
        game.afterFrame = [&] {
            frames.push_back(Milliseconds{Clock::now() - start}.count());
            steps += physics.lastSolverTime();
            // Restarting the clock last keeps this callback's own work out of the next frame's
            // time.
            start = Clock::now();
        };
        // SetIterationTime expects seconds, hence the conversion.
        state.SetIterationTime(Duration{TimeOf([&] { PileUp(game, strokes); })}.count());
    }
    const double total = std::reduce(frames.begin(), frames.end());
    // Compares totals over all frames, not frame by frame: 30 ms of frames with 12 ms of solver
    // time make 2.5, within the limit of 3.
    NoteFigure("Pile of 50: logic frame against the bare physics step", total / steps.count(), "times", AtMost(3));
    NoteFigure("Pile of 50: logic frame, 99th percentile", Percentile(frames, 0.99), "ms", Under(1));
    NoteFigure("  mean", total / static_cast<double>(frames.size()), "ms");
    NoteFigure("  longest", std::ranges::max(frames), "ms");
}

void ReleaseOfLongStroke(benchmark::State& state) {
    constexpr int kPoints = 300;
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        Game game{levels::Floor()};
        TraceLongStroke(game, kPoints);
        // The collider's pieces are cut before the next physics step, which is the next frame's.
        const Milliseconds time = TimeOf([&] {
            game.Release();
            game.RunFrames(1);
        });
        // Runs on, outside the timed part, until the stroke counts as one shape.
        game.RunUntil([](Game& now) { return now.Shapes() == 1; }, 1s);
        times.push_back(time.count());
        state.SetIterationTime(Duration{time}.count());
    }
    NoteFigure("Release to filled body, 300 points", Median(times), "ms", Under(2));
}

void LevelLoads(benchmark::State& state) {
    Display display;
    Game game{{.isOnline = false}};
    const int count = LevelCount(game);
    game.Get<_DataGame>().SetMaxMapPlayer(count - 1);
    game.OpenLevel(0);
    // Loads every level once without noting the time, so that the samples below are not of first
    // loads.
    for (int level = 0; level < count; ++level) TimeLoad(game, level, display);

    // One row for each level, to which every iteration adds a sample.
    std::vector<std::vector<double>> times(static_cast<std::size_t>(count));
    for ([[maybe_unused]] const auto iteration : state) {
        Milliseconds total{};
        for (int level = 0; level < count; ++level) {
            const Milliseconds time = TimeLoad(game, level, display);
            times[static_cast<std::size_t>(level)].push_back(time.count());
            total += time;
        }
        state.SetIterationTime(Duration{total}.count());
    }
    // Levels are compared by their medians, so one slow load does not make a level the slowest:
    // samples of 3, 4 and 40 ms count as 4 and lose to 6, 6 and 7.
    const auto slowest = std::ranges::max_element(times, {}, Median);
    NoteFigure(fmt::format("Level load with its first picture, slowest (index {})", slowest - times.begin()),
               Median(*slowest), "ms", Under(16));
}

void RestingAllocations(benchmark::State& state) {
    Display display{Display::kThumbnailSize};
    // The benchmark's argument is an upper bound, cut down to the number of levels that there are.
    const int count = std::min(LevelCount(Game{}), static_cast<int>(state.range()));
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // The sum runs over all levels, so a single allocation in one of them misses the target of
        // 0.
        for (int level = 0; level < count; ++level) allocations += AllocationsAtRest({}, level, display);
    }
    NoteFigure(fmt::format("Allocations at rest, logic and drawing ({} levels)", count),
               static_cast<double>(allocations), "", AtMost(0));
}

}  // namespace inkpaw
