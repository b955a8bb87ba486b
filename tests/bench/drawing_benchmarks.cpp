/*
 * Measures what drawing costs: draw calls, pictures a second, and the longest frame when something
 * comes into sight for the first time. Each benchmark plays a Game, shows it on a Display and
 * passes the results to NoteFigure. A Display keeps its pictures between frames, so what it has
 * shown before decides what a measurement means: TimeFrame warms it up first, while FirstSights
 * relies on its being new.
 */
#include <algorithm>
#include <functional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/benchmarks.hpp"
#include "bench/display.hpp"
#include "bench/figures.hpp"
#include "bench/workloads.hpp"
#include "support/level_trials.hpp"

namespace inkpaw {
namespace {

/// The mean of a few frames, each with its picture.
Milliseconds TimeFrame(Game& game, Display& display, int frames) {
    // This picture is not timed, so the cost of drawing things for the first time stays out of the
    // mean.
    display.Show(game);
    const Milliseconds time = TimeOf([&] {
        for (int i = 0; i < frames; ++i) {
            game.RunFrames(1);
            display.Show(game);
        }
    });
    return time / frames;
}

/// The longest frame, with its picture, while `play` runs.
Milliseconds LongestFrame(Game& game, Display& display, const std::function<void()>& play) {
    using Clock = std::chrono::steady_clock;
    Milliseconds longest{};
    Clock::time_point start = Clock::now();
    game.afterFrame = [&] {
        display.Show(game);
        const Clock::time_point now = Clock::now();
        // Each span runs from the end of one picture to the end of the next, logic included.
        // Pictures that end 5, 12 and 30 ms after the start give spans of 5, 7 and 18 ms, and 18
        // is returned.
        longest = std::max<Milliseconds>(longest, now - std::exchange(start, now));
    };
    play();
    // The callback refers to locals of this function, so it must not outlive the call.
    game.afterFrame = {};
    return longest;
}

void VisitPopup(Game& game, std::string_view button) {
    game.ClickWhenReady(button);
    game.Wait(0.5s);
    game.Back();
    game.Wait(0.5s);
}

}  // namespace

void DrawCalls(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Display display;
        NoteFigure("Draw calls, worst level", MostDrawCallsOfAnyLevel(display), "", AtMost(kMostDrawCalls));
        NoteFigure("Draw calls, pile of 50", DrawCallsOfPile(display), "", AtMost(kMostDrawCalls));
    }
}

void PicturesASecond(benchmark::State& state) {
    const int frames = static_cast<int>(state.range());
    for ([[maybe_unused]] const auto iteration : state) {
        Display display;
        std::vector<Milliseconds> times;
        {
            Game game{{.isOnline = false}};
            for (int level = 0; level < LevelCount(game); ++level) {
                game.OpenLevel(level);
                times.push_back(TimeFrame(game, display, frames));
            }
        }
        const auto slowest = std::ranges::max_element(times);
        // One duration divided by another is a plain number: a frame of 20 ms gives 50 pictures a
        // second, which misses the target.
        NoteFigure(fmt::format("Pictures at 540x960 in software, slowest level (index {})", slowest - times.begin()),
                   1s / *slowest, "a second", AtLeast(60));

        Game pile{Basin()};
        PileUp(pile, PileStrokes());
        NoteFigure("Pictures at 540x960 in software, pile of 50", 1s / TimeFrame(pile, display, frames), "a second",
                   AtLeast(60));
    }
}

void FirstSights(benchmark::State& state) {
    // Every theme and every goal is among these.
    constexpr int kFirstLevels = 5;
    for ([[maybe_unused]] const auto iteration : state) {
        Display display;
        Game game{{.isOnline = false}};
        // Draws the opening screen before the first note, so its cost is not put down to the skin
        // shop.
        display.Show(game);
        const auto note = [&](const std::string& sight, const std::function<void()>& play) {
            NoteFigure("Longest first frame: " + sight, LongestFrame(game, display, play).count(), "ms");
        };
        // The order matters, as all notes share one game and one display: what an earlier sight
        // has drawn is no longer new to a later one.
        note("the skin shop", [&] { BrowseSkins(game); });
        note("level select", [&] { VisitPopup(game, "levels"); });
        note("a level, behind the curtain", [&] { game.OpenLevel(0); });
        note("a stroke and its win", [&] {
            WinsByHints(game);
            game.RunUntil([](Game& now) { return !now.Popups().empty(); });
            game.Wait(1s);
        });
        note("the next levels, behind the curtain", [&] {
            for (int level = 1; level < kFirstLevels; ++level) game.OpenLevel(level);
        });
    }
}

}  // namespace inkpaw
