/*
 * Splits one log line into its text and its colour, or keeps it whole under its level when it
 * carries no such tag.
 */
#include "tools/log_text.hpp"

namespace inkpaw {

LogText LogText::Parse(LogLevel level, std::string_view line) {
    constexpr std::string_view kOpening = "<color=";
    const std::size_t nameEnd = line.find('>');
    const std::size_t textEnd = line.rfind("</color>");
    // The last test keeps the length below from wrapping around, as it would for
    // "<color=</color>".
    if (!line.starts_with(kOpening) || textEnd == std::string_view::npos || textEnd < nameEnd) {
        return {level, std::string{line}};
    }
    std::string_view text = line.substr(nameEnd + 1, textEnd - nameEnd - 1);
    if (text.starts_with(' ')) text.remove_prefix(1);
    return {level, std::string{text}, std::string{line.substr(kOpening.size(), nameEnd - kOpening.size())}};
}

}  // namespace inkpaw
