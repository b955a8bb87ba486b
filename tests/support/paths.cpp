/*
 * Resolves the compiled-in source root and reads whole files through a stream buffer, where a
 * failed open yields empty text.
 */
#include "support/paths.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace inkpaw {

std::filesystem::path SourceDir() {
    return INKPAW_SOURCE_DIR;
}

std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

}  // namespace inkpaw
