/*
 * Runs two debugging components in the full scene and checks what they write to the notes.
 */
#include "tools/debug_tools.hpp"

#include <sstream>

#include "data/serializer.hpp"
#include "platform/scene/scene.hpp"
#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

using DebugTools = Workbench;

TEST_F(DebugTools, OnlyGroundShapesAreRebuilt) {
    Open(kFullScene).scene().FindOfType<inkpaw::Test>()->AAAAAA();
    EXPECT_THAT(notes, testing::ElementsAre("Shape"));
}

TEST_F(DebugTools, TheSerializerTrialLogsTheBytesOfItsRecord) {
    Open(kFullScene).scene().FindOfType<Test2>()->OnStart();
    std::istringstream text{notes.at(0)};
    Bytes bytes;
    // Reads into an `unsigned` because a `uint8_t` would take in one character instead of a hex
    // number; the loop ends with the text.
    for (unsigned byte = 0; text >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(Deserialize<AA>(bytes),
              (AA{{{"bool_enable", true}}, {{"int_start_timer", 86400}}, {{"int_inactive_time", 30}}}));
}

}  // namespace
}  // namespace inkpaw
