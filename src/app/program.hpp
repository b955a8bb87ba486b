#pragma once

#include <string_view>

namespace inkpaw {

/// The body of a main function: an exception from `run` ends the program with one line under its name, and a failure.
int RunProgram(std::string_view name, int (*run)(int, char**), int argc, char** argv);

}  // namespace inkpaw
