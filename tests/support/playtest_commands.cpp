/*
 * Turns one line of text into one call on the game, then reports the state that the call left
 * behind. AnswerCommand hands the line to Run, which reads the command word and lets the Take
 * helpers pull its arguments off the same stream in order. Bad input is thrown as an exception and
 * becomes the reply's reason, and Describe runs on both outcomes.
 */
#include "support/playtest_commands.hpp"

#include <array>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game.hpp"

namespace inkpaw {
namespace {

using Json = nlohmann::ordered_json;

// Both tables are indexed by the numeric value of the enum, so their order must match its
// declaration; a value past the end makes `at` throw.
constexpr std::array kSceneNames{"MainMenu", "GamePlay"};
constexpr std::array kPlayNames{"LoadOpenMap", "EnableDraw", "Win", "ShowHint", "Replay", "DisableDraw"};
constexpr double kLongestWait = 24 * 60 * 60;
/// World units a frame: the screen's height in a frame.
constexpr float kFastestPace = 10.0f;

template <class T>
T Take(std::istream& words, const std::string& what) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("expected " + what);
    return value;
}

Vector2 TakePoint(std::istream& words) {
    // A braced list is evaluated from left to right, which is what guarantees that X is read
    // before Y.
    return {Take<float>(words, "X and Y"), Take<float>(words, "X and Y")};
}

Duration TakeSeconds(std::istream& words) {
    const auto seconds = Take<double>(words, "SECONDS");
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("SECONDS is out of range");
    return Duration{seconds};
}

std::string TakeRest(std::istream& words, const std::string& what) {
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("expected " + what);
    return rest;
}

// The stroke goes through the window's input queue, on whole pixels, as a hand in the window draws it.
void Draw(Game& game, std::istream& words) {
    const auto speed = Take<float>(words, "SPEED");
    const auto phase = Take<float>(words, "PHASE");
    // Stated as what must hold and then negated, so that a NaN would be turned down as well.
    if (!(speed > 0 && speed <= kFastestPace)) throw std::runtime_error("SPEED is out of range");
    if (!(phase >= 0 && phase < 1)) throw std::runtime_error("PHASE must be at least 0 and less than 1");
    // Skipping blanks first lets trailing spaces end the list instead of starting a point that is
    // not there.
    std::vector<Vector2> corners;
    while (!(words >> std::ws).eof()) corners.push_back(TakePoint(words));
    if (corners.size() < 2) throw std::runtime_error("expected two points or more");
    game.pace = Pace{speed, phase};
    try {
        game.DrawStroke(corners);
    } catch (...) {
        // The pace belongs to this stroke alone and must be cleared on failure too, or the next
        // command would inherit it.
        game.pace.reset();
        throw;
    }
    game.pace.reset();
}

void Run(Game& game, const std::string& line) {
    std::istringstream words{line};
    const auto command = Take<std::string>(words, "a command");
    if (command == "wait") return game.Wait(TakeSeconds(words));
    if (command == "press") return game.Press(TakePoint(words));
    if (command == "move") return game.Move(TakePoint(words));
    if (command == "release") return game.Release();
    if (command == "draw") return Draw(game, words);
    if (command == "click") return game.Click(Take<std::string>(words, "NAME"));
    if (command == "back") return game.Back();
    if (command == "level") return game.OpenLevel(Take<int>(words, "N"));
    if (command == "shot") return game.Shot(TakeRest(words, "FILE"));
    throw std::runtime_error("unknown command " + command);
}

void Describe(const Game& game, Json& answer) {
    answer["frame"] = game.Frame();
    answer["scene"] = kSceneNames.at(static_cast<std::size_t>(game.SceneKind()));
    answer["level"] = game.Level();
    answer["play"] = kPlayNames.at(static_cast<std::size_t>(game.PlayState()));
    answer["popups"] = game.Popups();
    answer["ad"] = game.Ad().empty() ? Json{} : Json(game.Ad());
    answer["buttons"] = game.Buttons();
    answer["shapes"] = game.Shapes();
    answer["coins"] = game.Coins();
    answer["maxLevel"] = game.MaxLevel();
    answer["errors"] = game.Errors();
}

}  // namespace

std::string AnswerCommand(Game& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Run(game, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"why", error.what()}};
    }
    Describe(game, answer);
    // No indent keeps the reply on one line, and invalid UTF-8, say from an echoed command, is
    // replaced instead of making `dump` throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace inkpaw
