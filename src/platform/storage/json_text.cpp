/*
 * Measures nesting in one pass over the raw text, then hands the same text to the parser.
 */
#include "platform/storage/json_text.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace inkpaw {
namespace {

/// Counts brackets outside strings. Text that is no JSON is left for the parser to name.
void RequireShallow(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (const char c : text) {
        if (isInString) {
            // An escaped character is passed over before the quote test, so in "a\"[" the bracket
            // still counts as text.
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == '"') {
                isInString = false;
            }
            continue;
        }
        switch (c) {
            case '"': isInString = true; break;
            case '[':
            case '{':
                // With the limit at 32, 32 open brackets pass and the 33rd throws.
                if (++depth > kMaxJsonDepth) {
                    throw std::runtime_error(fmt::format("it nests deeper than {} levels", kMaxJsonDepth));
                }
                break;
            case ']':
            // A stray closing bracket can take the depth below zero, but the parser then stops at
            // that bracket with an error.
            case '}': --depth; break;
            default: break;
        }
    }
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    RequireShallow(text);
    return nlohmann::json::parse(text);
}

nlohmann::json ParseJson(ByteView text) {
    return ParseJson(std::string_view{reinterpret_cast<const char*>(text.data()), text.size()});
}

}  // namespace inkpaw
