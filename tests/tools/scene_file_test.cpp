/*
 * Checks the text form of scenes: parsing and formatting must give back the same text, mistakes
 * must be reported with their place, and a bad scene must not replace a good file. Two tests run
 * over every scene in the project's levels folder, one comparing the level records and one the
 * exact text. The last tests export a scene and check both written files, or that a failure leaves
 * the data folder alone. SceneFile and Export are two names for the same fixture and only group
 * the tests.
 */
#include <cstdlib>
#include <sstream>

#include "tools/editor/workspace.hpp"
#include "tools/scene_export.hpp"
#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using SceneFile = Workbench;
using Export = Workbench;

// The bytes are taken as they are, so a difference in spacing or line ends also counts.
std::string TextOf(const fs::path& file) {
    const Bytes bytes = ReadFile(file);
    return {bytes.begin(), bytes.end()};
}

TEST_F(SceneFile, OpeningAndSavingGivesTheSameText) {
    // This holds only while `kFullScene` itself is written just as the formatter would write it,
    // down to its line breaks.
    EXPECT_EQ(FormatScene(Open(kFullScene).ToDescription()), kFullScene);
}

TEST_F(SceneFile, SavingAnyOfTheProjectsScenesKeepsItsLevel) {
    for (const auto& entry : fs::recursive_directory_iterator{SourceDir() / "levels"}) {
        if (entry.path().extension() != ".json") continue;
        const std::string saved = FormatScene(EditingScene{ReadSceneFile(entry), assets, data}.ToDescription());
        const LevelRecords before = RecordsOfScene(entry.path(), assets);
        const LevelRecords after = RecordsOfScene(ParseScene(saved), assets);
        // The records are compared and not the text, so a scene that is merely laid out
        // differently passes here and fails only in the next test.
        EXPECT_TRUE(after.map == before.map && after.hint == before.hint) << entry;
    }
}

// With INKPAW_RESAVE_SCENES set, it first saves each scene over itself, as the editor would.
TEST_F(SceneFile, EachOfTheProjectsScenesIsInTheFormInWhichTheEditorSavesIt) {
    // Only the presence of the variable counts, so an empty value also turns re-saving on. The run
    // then rewrites the project's own scene files.
    const bool resaves = std::getenv("INKPAW_RESAVE_SCENES") != nullptr;
    Workspace workspace{assets, data};
    const fs::path copy = folder.path() / "saved.json";
    for (const auto& entry : fs::recursive_directory_iterator{SourceDir() / "levels"}) {
        if (entry.path().extension() != ".json") continue;
        if (resaves) {
            workspace.Open(entry);
            workspace.SaveAs(entry);
        }
        // The scene is opened again after a re-save, so the comparison starts from the file on
        // disk. Saving to a copy leaves the project's file untouched in a normal run.
        workspace.Open(entry);
        workspace.SaveAs(copy);
        EXPECT_EQ(TextOf(copy), TextOf(entry)) << entry << " is not as the editor saves it";
    }
}

TEST_F(SceneFile, OneThatCouldNotBeOpenedAgainDoesNotReplaceTheGoodFile) {
    const fs::path file = folder.path() / "07.json";
    Write(file, kFullScene);
    SceneDescription scene = ReadSceneFile(file);
    // Object 1 of the full scene is the Shape. With two points left it could be written but not
    // parsed again, so the write has to be refused before it touches the file.
    scene.objects.at(1).points.resize(2);
    EXPECT_THAT([&] { WriteSceneFile(file, scene); }, FailsWith("at least three points"));
    EXPECT_EQ(FormatScene(ReadSceneFile(file)), kFullScene);
}

TEST_F(SceneFile, AMistakeIsNamedWithItsPlace) {
    // Each entry is the text of the "objects" list and a part of the message it must cause. The
    // first lacks a closing brace, so it fails as JSON and is placed by line. The brackets of the
    // last are balanced, so only its depth is wrong.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"tag": "Cat")", "line 1"},
        {R"({"tag": "Cat", "postion": [0, 0]})", R"(objects[0] cannot have "postion")"},
        {R"({"tag": "Donut", "rotation": 5})", R"(objects[0] cannot have "rotation")"},
        {R"({"tag": "Kitten"})", "objects[0].tag must be one of"},
        {R"({"tag": "Line"})", "a level cannot hold"},
        {R"({"tag": "Cat", "position": [1e30, 0]})", "objects[0].position[0] is too large"},
        {R"({"tag": "Ground"})", R"(lacks "size")"},
        {R"({"tag": "Shape", "points": [[0, 0], [1, 0]]})", "at least three points"},
        {R"({"tag": "Shape", "points": [[0, 0], [1, 0], [1]]})", "objects[0].points[2] must be [x, y]"},
        {R"({"tag": "Duck"}, {"tag": "Duck"})", "objects[1] is a second Duck"},
        {R"({"tag": "Cat", "position": )" + std::string(30'000, '[') + std::string(30'000, ']') + "}",
         "it nests deeper than 32 levels"},
    };
    for (const auto& [objects, message] : mistakes) {
        const std::string text = R"({"number": 1, "objects": [)" + objects + "]}";
        EXPECT_THAT([&] { ParseScene(text); }, FailsWith(message)) << objects;
    }
}

TEST_F(Export, QuietlyWritesBothFiles) {
    const fs::path scene = folder.path() / "07.json";
    Write(scene, kFullScene);
    std::ostringstream report;
    ASSERT_TRUE(ExportScene(scene, assets, data, report));

    const LevelRecords records = RecordsOfScene(scene, assets);
    EXPECT_EQ(report.str(), "");
    EXPECT_EQ(LevelFile("7"), records.map);
    // Reading gives an optional, so a hint file that cannot be decoded fails this comparison
    // instead of throwing.
    EXPECT_EQ(FromFileBytes<_DataLineHint>(ReadFile(HintFilePath(data, "7"))), records.hint.value());
}

TEST_F(Export, ASceneWithAnErrorFailsAndWritesNothing) {
    const fs::path scene = folder.path() / "01.json";
    // The first text is a valid scene that lacks a cat, and the second breaks off in the middle.
    // Both must fail in the same way, with the file's name and without colour tags in the report.
    for (const auto& [text, message] : {std::pair{R"({"number": 1, "objects": []})", "Can't find cat in the scene"},
                                        std::pair{R"({"number": 1, "obj)", "parse error"}}) {
        Write(scene, text);
        std::ostringstream report;
        EXPECT_FALSE(ExportScene(scene, assets, data, report));
        EXPECT_THAT(report.str(), AllOf(HasSubstr("01.json"), HasSubstr(message), Not(HasSubstr("<color"))));
        EXPECT_FALSE(fs::exists(data));
    }
}

TEST_F(Export, ADamagedLevelFileIsNamedAndLeftAlone) {
    Write(folder.path() / "07.json", kFullScene);
    // The level file that the export would replace cannot be decoded. The export has to stop and
    // name it, and the four bytes must survive.
    Write(LevelFilePath(data, "7"), "oops");
    std::ostringstream report;
    EXPECT_FALSE(ExportScene(folder.path() / "07.json", assets, data, report));
    EXPECT_THAT(report.str(), HasSubstr("7.bytes"));
    EXPECT_THAT(ReadFile(LevelFilePath(data, "7")), ElementsAre('o', 'o', 'p', 's'));
}

}  // namespace
}  // namespace inkpaw
