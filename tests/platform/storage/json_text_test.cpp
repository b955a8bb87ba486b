/*
 * Checks that ParseJson limits how deep JSON may nest, counting only brackets outside texts, and
 * that a text within the limit still gets the library's own parse errors.
 */
#include "platform/storage/json_text.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace inkpaw {
namespace {

std::string Nested(int depth, std::string_view inside = "") {
    std::string text;
    // Arrays and objects take turns: a depth of 3 gives [{"k":[]}].
    for (int i = 0; i < depth; ++i) text += i % 2 == 0 ? "[" : R"({"k":)";
    text += inside;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 == 0 ? "]" : "}";
    return text;
}

TEST(JsonText, NestingIsBoundedBeforeATreeIsBuiltAndBracketsInTextsDoNotCount) {
    const std::string deepText = R"("[[[[{{{{ \" [[[[")";
    // The nesting is already at its limit, so a single bracket counted inside the text would be
    // one too many.
    EXPECT_EQ(ParseJson(Nested(kMaxJsonDepth, deepText)).dump(), Nested(kMaxJsonDepth, R"("[[[[{{{{ \" [[[[")"));
    EXPECT_THAT([] { ParseJson(Nested(kMaxJsonDepth + 1)); },
                testing::ThrowsMessage<std::runtime_error>("it nests deeper than 32 levels"));
    // Far deeper than any stack would take through the library's recursive steps.
    EXPECT_THROW(ParseJson(std::string(1'000'000, '[')), std::runtime_error);
    EXPECT_THROW(ParseJson(R"({"k": "unended)"), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace inkpaw
