/*
 * Runs the game as a command-line program: options fill a GameOptions, the game is built from it,
 * and then lines from standard input are answered on standard output until the input ends. Parsing
 * has to come first, because the game receives its options when it is constructed.
 */
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/program.hpp"
#include "app/screen_option.hpp"
#include "support/game.hpp"
#include "support/playtest_commands.hpp"

namespace inkpaw {
namespace {

// timegm reads the fields as UTC and so applies no time zone or daylight saving. 12:00:00
// therefore stays noon as a local time, whatever zone the machine is set to.
std::chrono::local_seconds ParseNow(const std::string& text) {
    std::tm fields{};
    if (!(std::istringstream{text} >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S"))) {
        throw std::runtime_error("--now takes a local time such as 2026-01-31T12:00:00");
    }
    return std::chrono::local_seconds{std::chrono::seconds{timegm(&fields)}};
}

int Run(int argc, char** argv) {
    GameOptions options;
    CLI::App program{
        "Plays Inkpaw on a virtual clock: one command a line in, one line of JSON out.\n"
        "Commands: wait SECONDS, press X Y, move X Y, release, draw SPEED PHASE X Y X Y..., click NAME, back, level "
        "N,\n"
        "shot FILE."};
    const auto setScreen = [&](const std::string& text) { options.screen = ParseScreen(text); };
    const auto setNow = [&](const std::string& text) { options.now = ParseNow(text); };
    program.add_option("--data-dir", options.dataDir, "Folder of the save (default: a temporary one)");
    program.add_option_function<std::string>("--screen", setScreen, "WxH in pixels (default 1080x1920)");
    program.add_option("--seed", options.seed, "Seed of the random numbers");
    program.add_option_function<std::string>("--now", setNow, "Local time at the start (default 2026-01-31T12:00:00)");
    program.add_flag_callback(
        "--offline", [&] { options.isOnline = false; }, "Play without a connection");
    try {
        // CLI::Success covers requests such as help, which print and exit. Other parse errors, and
        // those thrown by the option callbacks, pass out of Run to its caller.
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    }

    Game game{options};
    game.toleratesErrors = true;
    // std::endl flushes after each answer, so a program driving this through a pipe can read the
    // reply before it sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << AnswerCommand(game, line) << std::endl;
    return 0;
}

}  // namespace
}  // namespace inkpaw

int main(int argc, char** argv) {
    return inkpaw::RunProgram("inkpaw-playtest", inkpaw::Run, argc, argv);
}
