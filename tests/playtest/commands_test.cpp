/*
 * Sends text commands to a game and checks the JSON that comes back, both for what it says and for
 * how many frames a command took. A successful command may advance the game, while a refused one
 * has to leave the frame number alone.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/levels.hpp"
#include "support/paths.hpp"
#include "support/playtest_commands.hpp"

namespace inkpaw {
namespace {

struct Playtest : testing::Test {
    nlohmann::json Send(const std::string& line) { return nlohmann::json::parse(AnswerCommand(game, line)); }

    // Levels count from 0, so with three of them "level 2" is the last and "level 3" is refused.
    Game game{GameOptions{.levels = std::vector(3, levels::Floor())}};
};

TEST_F(Playtest, DrawsClicksAndTakesAPicture) {
    EXPECT_EQ(Send("wait 0")["scene"], "MainMenu");
    for (const char* line :
         {"level 2", "press 0 0", "move 0 0", "move 1 0", "move 1 1", "move 0 1", "release", "wait 1"}) {
        ASSERT_EQ(Send(line)["ok"], true) << line;
    }
    const TempDir folder;
    Send("click pause");
    // The space in the name shows that the rest of the line is taken as one path.
    Send("shot " + (folder.path() / "a shot.png").string());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "a shot.png"));

    auto answer = Send("wait 1");
    EXPECT_THAT(answer["buttons"].get<std::vector<std::string>>(), testing::Contains("resume"));
    answer.erase("buttons");
    answer.erase("frame");
    EXPECT_EQ(answer, R"({"ok":true,"scene":"GamePlay","level":2,"play":"EnableDraw","popups":["UI_Pause"],"ad":null,
                          "shapes":1,"coins":0,"maxLevel":0,"errors":0})"_json);
}

TEST_F(Playtest, DrawsAStrokeAtAPaceAndLetsGo) {
    Send("level 2");
    const auto before = Send("wait 0")["frame"].get<int>();
    // The path is 2 + 1 + 2 = 5 units long. With one press, 21 frames of movement and one release
    // it takes 23 frames.
    const auto drawn = Send("draw 0.25 0.5 -1 0 1 0 1 1 -1 1");
    EXPECT_EQ(drawn["ok"], true);
    // The press; half a frame's way, then 20 frames of 0.25 for the 5 units; the release.
    EXPECT_EQ(drawn["frame"].get<int>() - before, 23);
    EXPECT_EQ(Send("wait 1")["shapes"], 1);
}

TEST_F(Playtest, WhatCannotBeDoneSaysWhyAndTakesNoTime) {
    for (const char* line : {"", "jump", "wait -1", "wait soon", "press 1", "click resume", "level 3", "shot",
                             "draw 0.2 0 1 1", "draw 0 0 0 0 1 1", "draw 0.2 1 0 0 1 1", "draw 0.2 0 0 0 1"}) {
        const auto answer = Send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["why"], "") << line;
        // The frame stays at 1 through the whole list, since the same game answers line after
        // line.
        EXPECT_EQ(answer["frame"], 1) << line;
    }
}

}  // namespace
}  // namespace inkpaw
