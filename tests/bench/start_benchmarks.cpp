/*
 * Measures the game from outside, as a process of its own: the time to its first picture and its
 * peak memory in a level. ProbedProgram starts a program through a shell and reads its output,
 * where the probe writes a line at the first picture and later the process's status. The same is
 * done with a program that just clears a window, and the game's figures are set against that
 * one's. PlaceOfPlayButton finds where the probe has to click to enter a level.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/benchmarks.hpp"
#include "bench/display.hpp"
#include "bench/figures.hpp"
#include "platform/storage/files.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/disk.hpp"
#include "support/game.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

/// A fresh process of one of the programs in programs/, with a new player's data folder.
class ProbedProgram {
public:
    /// `plan` is what probe.cpp reads.
    explicit ProbedProgram(const char* name, const std::string& plan = "") {
        UseSoftwareRenderer();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("INKPAW_PROBE", plan.c_str(), 1);
        // Looks beside the running executable, so the working directory does not matter. These
        // variables belong to the whole process, and the next ProbedProgram overwrites them, so
        // each must start its program before another is constructed.
        setenv("PROGRAM", (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).c_str(), 1);
        setenv("DATA_DIR", _dataDir.path().c_str(), 1);
    }

    Milliseconds TimeToFirstPicture() {
        return TimeOf([this] {
            // The shell takes both paths from the environment, quoted, so spaces in them do no
            // harm. With exec the program takes the shell's place, and pclose waits for the
            // program itself.
            _output.reset(popen(R"(exec "$PROGRAM" --screen 540x960 --data-dir "$DATA_DIR")", "r"));
            AwaitLine("shown");
        });
    }

    /// The most that it had in memory at any time until the plan was done.
    double PeakMegabytes() {
        constexpr double kKilobytesPerMegabyte = 1024.0;
        TimeToFirstPicture();
        // VmHWM is the kernel's peak of resident memory, in kilobytes. From "VmHWM:  204800 kB"
        // stod reads 204800 and stops at the unit, which gives 200.
        return std::stod(AwaitLine("VmHWM:")) / kKilobytesPerMegabyte;
    }

    bool HasLogged(std::string_view text) const {
        const Bytes events = ReadFile(_dataDir.path() / "events.jsonl");
        return std::string(events.begin(), events.end()).find(text) != std::string::npos;
    }

private:
    /// The rest of the next line that starts so.
    std::string AwaitLine(std::string_view start) {
        // Lines that do not match are dropped, so what is awaited must be asked for in the order
        // in which it is printed.
        for (std::array<char, 256> line{}; _output && std::fgets(line.data(), line.size(), _output.get());) {
            if (std::string_view{line.data()}.starts_with(start)) return line.data() + start.size();
        }
        throw std::runtime_error("a program ended before it had been measured");
    }

    TempDir _dataDir;
    // Declared after the folder and so destroyed before it: pclose waits for the program to end
    // while its data folder still exists.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _output{nullptr, pclose};
};

constexpr const char* kEmptyWindow = "inkpaw-bench-window";
constexpr const char* kGame = "inkpaw-bench-game";

/// In pixels of the window, from its top left corner.
glm::ivec2 PlaceOfPlayButton() {
    // The same size as the --screen argument, so the button lies in the same place in the started
    // game.
    const Game game{{.screen = {Display::kUsualSize}}};
    for (const Button* button : game.Get<EventSystem>().ReachableButtons()) {
        const glm::ivec2 place{button->transform().position()};
        // Positions count upwards from the bottom and mouse events downwards from the top: a
        // height of 200 becomes 760.
        if (button->name == "play") return {place.x, Display::kUsualSize.y - place.y};
    }
    throw std::runtime_error("the menu has no play button");
}

}  // namespace

void FirstPicture(benchmark::State& state) {
    std::vector<double> window;
    std::vector<double> game;
    for ([[maybe_unused]] const auto iteration : state) {
        // The two programs take turns, so a slow spell of the machine is likely to touch both
        // sides of the ratio.
        window.push_back(ProbedProgram{kEmptyWindow}.TimeToFirstPicture().count());
        game.push_back(ProbedProgram{kGame}.TimeToFirstPicture().count());
        state.SetIterationTime(Duration{Milliseconds{game.back()}}.count());
    }
    NoteFigure("First picture of the menu against an empty window's", Median(game) / Median(window), "times",
               AtMost(2));
    NoteFigure("  the menu", Median(game), "ms");
    NoteFigure("  the empty window", Median(window), "ms");
}

void LevelMemory(benchmark::State& state) {
    // The curtain has gone, and the camera has come to rest, well before this.
    constexpr int kPictures = 300;
    const glm::ivec2 play = PlaceOfPlayButton();
    const std::string plan = fmt::format("{} {} {}", kPictures, play.x, play.y);
    for ([[maybe_unused]] const auto iteration : state) {
        const double window = ProbedProgram{kEmptyWindow, plan}.PeakMegabytes();
        // Kept in a variable, unlike the window's, because its data folder is read after the
        // measurement.
        ProbedProgram game{kGame, plan};
        const double level = game.PeakMegabytes();
        // Had the click missed, the menu's memory would be noted as a level's.
        if (!game.HasLogged("start_map")) throw std::runtime_error("the click did not start a level");
        NoteFigure("Peak memory in a level, beyond an empty window's", level - window, "MB", AtMost(60));
        NoteFigure("  the empty window", window, "MB");
    }
}

}  // namespace inkpaw
