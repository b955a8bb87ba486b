#pragma once

#include <string>

namespace inkpaw {

class Game;

/// Carries out one line of the playtest language, and describes the game afterwards in one line of JSON.
std::string AnswerCommand(Game& game, const std::string& line);

}  // namespace inkpaw
