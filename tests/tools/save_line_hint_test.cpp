/*
 * Checks the hint writer, which turns a table of rows into a hint file and shows hints as child
 * objects in the scene. The fixture opens the full scene, whose two hints fill the table with a
 * square in row 0 and a circle in row 1. The tests change the table directly and then look at the
 * written file, the log or the previews.
 */
#include "data/file_asset.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "tools/workbench.hpp"

namespace inkpaw {
namespace {

using namespace testing;
using Points = std::vector<Vector2>;

class HintWriter : public Workbench {
protected:
    GameObject& Preview(std::size_t index) const { return writer.transform().GetChild(index).gameObject(); }

    // `writer` refers into `scene` and `table` into `writer`, so these members must stay in this
    // order.
    EditingScene scene = Open(kFullScene);
    _SaveLineHint& writer = scene.hintWriter();
    std::vector<_SaveLineHint::DataPosLineHint>& table = writer._tableListDataPosLineHint;
};

TEST_F(HintWriter, WritesTheTableAndClearsTheNumber) {
    // Row 0 is a normal line, so its spot must not be written: the file has (0, 0) for it, while
    // the circle keeps (1, 2).
    table[0].posHint = {5, 5};
    writer._numLineHint = "12";
    writer.SaveDataLineHint();

    const auto hints = FromFileBytes<_DataLineHint>(ReadFile(HintFilePath(data, "12"))).value();
    EXPECT_THAT(*hints.dataListLineHints, ElementsAre(Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, SizeIs(36)));
    EXPECT_EQ(hints.posLineHint, (Points{{0, 0}, {1, 2}}));
    EXPECT_THAT(*hints.typeLineHint, ElementsAre(_TypeLineHint::Normal, _TypeLineHint::Circle));
    EXPECT_THAT(notes, ElementsAre("2"));
    EXPECT_EQ(writer._numLineHint, "");
}

TEST_F(HintWriter, WarnsOfABallWithoutASpotAndOfALineThatLooksLikeABall) {
    // Each row gets one mistake: the line takes on a ball's outline, and the circle loses its
    // spot.
    table[0].posLintHint = _SaveLineHint::BallOutline();
    table[1].posHint = {};
    writer.MakeDataLineHint();
    EXPECT_THAT(notes, ElementsAre(HasSubstr("check type line hint"), HasSubstr("check posHint")));
}

TEST_F(HintWriter, ANumberThatIsNotDigitsWritesNothing) {
    for (const char* number : {"", "../../7", "-1", "7 "}) {
        writer._numLineHint = number;
        writer.SaveDataLineHint();
    }
    // Each of the four inputs logs one error, and the empty one has a message of its own.
    EXPECT_THAT(errors, ElementsAre("num line hint mustn't null or empty", _, _, _));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(HintWriter, TakesARowFromTheShapeUnderItInWorldCoordinates) {
    writer.DoLoadLineHintToTable();
    EXPECT_THAT(errors, ElementsAre("Can't find line hint in the scene"));

    scene.AddHintShape({1, 2});
    writer.DoLoadLineHintToTable();
    ASSERT_THAT(table, SizeIs(3));
    EXPECT_EQ(table[2].indexList, 2);
    // The shape stands at (1, 2) and its corners run from 0 to 2 across and from 1.5 to 2.5 up.
    // The row thus holds world positions, centred on the shape, and not offsets from it.
    EXPECT_EQ(table[2].posLintHint, (Points{{0, 1.5f}, {0, 2.5f}, {2, 2.5f}, {2, 1.5f}}));
}

TEST_F(HintWriter, PreviewsEachHintAtItsOwnSpot) {
    // The circle has no outline now, so its preview has to be placed by its spot. The added row
    // has no spot and a single point, and is placed at that point.
    table[1].posLintHint.clear();
    table.push_back({.posLintHint = {{-1, 3}}});
    writer.LoadDataLineHintFromeFile({"7", ToFileBytes(writer.MakeDataLineHint())});

    EXPECT_EQ(Preview(0).Get<PolygonCollider>().points(), table[0].posLintHint);
    // Four corners make two triangles, which is six indices.
    EXPECT_THAT(Preview(0).Get<MeshFilter>().mesh->triangles, SizeIs(6));
    EXPECT_EQ(Preview(1).transform().position(), Vector2(1, 2));
    EXPECT_EQ(Preview(1).transform().localScale(), Vector3(0.68f));
    EXPECT_EQ(Preview(2).transform().position(), Vector2(-1, 3));

    // The earlier previews are children of the same transform, so they must go before the new ones
    // can be counted.
    scene.ClearHintPreviews();
    writer.CreateLintHintTestInEditor();
    EXPECT_THAT(writer.transform().children(), SizeIs(3));
    EXPECT_EQ(Preview(0).name, "Line Hint(load from table)");
}

}  // namespace
}  // namespace inkpaw
