/*
 * Calls the program's body and passes on its exit code; exceptions not derived from
 * `std::exception` are not caught here.
 */
#include "app/program.hpp"

#include <cstdlib>
#include <exception>
#include <iostream>

namespace inkpaw {

int RunProgram(std::string_view name, int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace inkpaw
