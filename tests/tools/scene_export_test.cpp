/*
 * Checks how exporting a scene file fails: the report must name the scene, and nothing may be
 * written to the data folder. The helpers splice extra objects or hints into the full scene to
 * push it past its limits. A second test has two scene files with one level number, which is
 * refused unless the caller allows replacing.
 */
#include "tools/scene_export.hpp"

#include <sstream>

#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Export = Workbench;

std::string Repeated(std::string_view text, int times) {
    std::string all;
    // Each copy ends with a comma, the last one too, because the text goes in front of entries
    // that already exist.
    for (int i = 0; i < times; ++i) all += std::string{text} + ",";
    return all;
}

std::string SceneWith(std::string_view objects, std::string_view hints = "") {
    std::string scene{kFullScene};
    // 12 and 10 are the lengths of the searched texts, so each insertion lands just after the
    // opening bracket. They must change together with those texts and with the spacing of
    // `kFullScene`.
    scene.insert(scene.find("\"objects\": [") + 12, objects);
    scene.insert(scene.find("\"hints\": [") + 10, hints);
    return scene;
}

TEST_F(Export, EveryErrorNamesTheSceneFileAndWritesNothing) {
    const fs::path scene = folder.path() / "07.json";
    const std::pair<std::string, std::string> faults[] = {
        {SceneWith(Repeated(R"({"tag": "WoodMap1"})", 300)), "the level has 306 objects"},
        {SceneWith("", Repeated(R"({"type": "Circle", "spot": [1, 2]})", 300)), "there are 302 hints"},
    };
    // The scene has two hints of its own, so 300 more give the 302 in the message. `data` must
    // still be absent after each round.
    for (const auto& [text, why] : faults) {
        Write(scene, text);
        std::ostringstream report;
        EXPECT_FALSE(ExportScene(scene, assets, data, report));
        EXPECT_THAT(report.str(), StartsWith("error: " + scene.string() + ": " + why)) << why;
        EXPECT_FALSE(fs::exists(data));
    }

    Write(scene, kFullScene);
    // A plain file now has the name of the data folder, so the scene is fine and it is the writing
    // that fails. Only the start of that message is checked.
    Write(data, "a file where the folder should be");
    std::ostringstream report;
    EXPECT_FALSE(ExportScene(scene, assets, data, report));
    EXPECT_THAT(report.str(), StartsWith("error: " + scene.string() + ": cannot "));
}

TEST_F(Export, ASceneWhoseNumberAnotherSceneHasIsRefusedUnlessItMayReplace) {
    const fs::path scene = folder.path() / "07.json";
    const fs::path other = folder.path() / "17.json";
    Write(scene, kFullScene);
    // Both files hold the number 7 in their text. The clash is about that number, not about the
    // names 07 and 17.
    Write(other, kFullScene);
    std::ostringstream refused;
    EXPECT_FALSE(ExportScene(scene, assets, data, refused));
    EXPECT_EQ(refused.str(), "error: " + scene.string() + ": " + other.string() +
                                 " has the number 7 too, and exporting would replace its files (--replace does so all "
                                 "the same)\n");
    EXPECT_FALSE(fs::exists(data));

    std::ostringstream replaced;
    // The last argument allows replacing, and the same export then succeeds although the other
    // scene is still there.
    EXPECT_TRUE(ExportScene(scene, assets, data, replaced, true)) << replaced.str();
    EXPECT_EQ(LevelFile("7"), RecordsOfScene(scene, assets).map);
}

}  // namespace
}  // namespace inkpaw
