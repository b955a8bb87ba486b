/*
 * Turns drawn spline shapes into rows of a table, the table into a numbered hint file, and rows or
 * loaded records into preview objects. A save builds the record from the rows and then writes it;
 * loading a file fills the record and the previews but leaves the table alone. Both kinds of
 * preview start from one template under the tool's object and share the materials that the tool
 * owns. In a record that the tool makes, a hint that is not a Circle has a zero spot, since its
 * points are already in world units.
 */
#include "tools/save_line_hint.hpp"

#include <cmath>

#include "core/look.hpp"
#include "data/key_data_game.hpp"
#include "data/load_line_hint.hpp"
#include "data/record_file.hpp"
#include "data/serializer.hpp"
#include "drawing/create_mesh.hpp"
#include "platform/base/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/scene/scene.hpp"
#include "tools/level_files.hpp"
#include "tools/scene_object.hpp"

namespace inkpaw {
namespace {

constexpr std::size_t kBallPointCount = 36;
constexpr float kSphereRadius = 0.5f;
constexpr float kSphereScale = 0.68f;
constexpr float kOutlineWidth = 0.05f;
constexpr float kFillingAlpha = 0.4f;

/// A Circle hint stands at its stored spot; any other at its one point, if it has one.
Vector2 SpotOf(const _DataLineHint& hints, std::size_t index) {
    // A zero spot counts as not stored, because MakeDataLineHint writes zero for rows that are not
    // a Circle. `at` throws for an index past the lines.
    const auto spots = OrEmpty(hints.posLineHint);
    if (index < spots.size() && spots[index] != Vector2{}) return spots[index];
    const std::vector<Vector2>& points = hints.dataListLineHints->at(index);
    return points.empty() ? Vector2{} : points.front();
}

}  // namespace

_SaveLineHint::_SaveLineHint(std::filesystem::path dataFolder)
    : _dataFolder(std::move(dataFolder)),
      _outline{.color = palette::kPlum},
      _filling{.color = palette::kPlum.WithAlpha(kFillingAlpha)},
      _sphere(std::make_shared<Mesh>(Mesh::Disc(kSphereRadius))) {}

void _SaveLineHint::DoLoadLineHintToTable() {
    const std::vector<SplineShape*> shapes = gameObject().FindAllInChildren<SplineShape>();
    if (shapes.empty()) return Log::Error("Can't find line hint in the scene");

    // The spline's points are relative to its object, so the object's position is added to bring
    // them into the world; its rotation and scale are not applied.
    std::vector<Vector2> points = PositionsOf(shapes.front()->spline());
    for (Vector2& point : points) point += shapes.front()->transform().position();
    const auto index = static_cast<std::uint8_t>(_tableListDataPosLineHint.size());
    _tableListDataPosLineHint.push_back({.indexList = index, .posLintHint = std::move(points)});
}

void _SaveLineHint::CreateLintHintTestInEditor() {
    if (_tableListDataPosLineHint.empty()) {
        Log::Info("<color=red> line hint not saved in the table list data pos line hint</color> ");
    }
    for (const DataPosLineHint& row : _tableListDataPosLineHint) {
        GameObject& preview = AddPreview("Line Hint(load from table)");
        ShowLine(preview, row.posLintHint);
        // The points of other rows are already in world units, so moving those previews to a spot
        // would shift them away from where they were drawn.
        if (row.typeLineHint == _TypeLineHint::Circle) preview.transform().SetPosition(row.posHint);
    }
}

void _SaveLineHint::SaveDataLineHint() {
    if (_numLineHint.empty()) return Log::Error("num line hint mustn't null or empty");
    if (!IsFileNumber(_numLineHint)) return Log::Error("num line hint must be digits only");

    // The record is built before the file is opened, and the number is cleared after the save, so
    // another save needs a number to be entered again.
    const Bytes record = RecordBytes(MakeDataLineHint());
    _fileDataLineHint = OpenRecordFile(HintFilePath(_dataFolder, _numLineHint));
    _fileDataLineHint.Save(_KeyDataGame::keySaveDataLineHint, record);
    Log::Info(std::to_string(Deserialize<_DataLineHint>(record)->dataListLineHints->size()));
    _numLineHint.clear();
    _fileDataLineHint.Sync();
}

_DataLineHint _SaveLineHint::MakeDataLineHint() const {
    std::vector<std::vector<Vector2>> lines;
    std::vector<Vector2> spots;
    std::vector<_TypeLineHint> types;
    for (const DataPosLineHint& row : _tableListDataPosLineHint) {
        const bool isBall = row.typeLineHint == _TypeLineHint::Circle;
        if (isBall && row.posHint == Vector2{}) Log::Info("<color=red> please, check posHint</color>");
        // BallOutline makes 36 points, so a row of that length may well be meant as a Circle; the
        // row is still written as it is.
        if (!isBall && row.posLintHint.size() == kBallPointCount) {
            Log::Info("<color=red> please, check type line hint, line hint can type circle</color>");
        }
        lines.push_back(row.posLintHint);
        spots.push_back(isBall ? row.posHint : Vector2{});
        types.push_back(row.typeLineHint);
    }
    return {std::move(lines), std::move(spots), std::move(types)};
}

void _SaveLineHint::LoadDataLineHintFromeFile(const FileAsset& fileData) {
    _dataLineHint = _LoadLineHint{}.LoadDataineHintFromFileData(fileData);
    if (!_dataLineHint) return;

    const auto lines = OrEmpty(_dataLineHint->dataListLineHints);
    const auto spots = OrEmpty(_dataLineHint->posLineHint);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GameObject& preview = AddPreview("Line Hint(load from file data)");
        // Two points or more make a line, moved to its stored spot: zero for points in world
        // units, the Circle's own spot for a ring. One point or none makes a ball.
        if (lines[i].size() > 1) {
            ShowLine(preview, lines[i]);
            if (i < spots.size()) preview.transform().SetPosition(spots[i]);
        } else {
            ShowBall(preview, SpotOf(*_dataLineHint, i));
        }
    }
}

std::vector<Vector2> _SaveLineHint::BallOutline() {
    std::vector<Vector2> ring;
    for (std::size_t i = 0; i < kBallPointCount; ++i) {
        // The points are 10 degrees apart at a radius of 0.5 * 0.68 = 0.34, as large as the disc
        // of ShowBall. Point 0 is (0.34, 0), point 9 is (0, 0.34), and the last, at 350 degrees,
        // does not repeat the first.
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kBallPointCount);
        ring.push_back(Rounded(kSphereRadius * kSphereScale * Vector2{std::cos(angle), std::sin(angle)}));
    }
    return ring;
}

// The template has no SplineShape, so DoLoadLineHintToTable does not take a preview for a drawn
// hint.
void _SaveLineHint::BuildHintTemplate(GameObject& object) const {
    object.Add<MeshFilter>();
    auto& filling = object.Add<MeshRenderer>();
    // The renderers point at materials inside this tool, so it must outlive its previews.
    filling.material = &_filling;
    filling.sortingOrder = order::kHint;

    auto& outline = object.Add<LineRenderer>();
    outline.material = &_outline;
    outline.startWidth = kOutlineWidth;
    outline.sortingOrder = order::kHint;

    object.Add<PolygonCollider>().SetTrigger(true);
}

GameObject& _SaveLineHint::AddPreview(std::string name) {
    GameObject& preview = scene().Instantiate([this](GameObject& object) { BuildHintTemplate(object); }, &transform());
    preview.name = std::move(name);
    return preview;
}

void _SaveLineHint::ShowLine(GameObject& preview, std::span<const Vector2> points) {
    preview.Get<LineRenderer>().SetPositions(points);
    preview.Get<MeshFilter>().mesh = _CreateMesh{}.CreateMeshFromArrayPoints(points);
    preview.Get<PolygonCollider>().SetPoints(points);
}

void _SaveLineHint::ShowBall(GameObject& preview, Vector2 spot) const {
    preview.Get<LineRenderer>().SetEnabled(false);
    preview.Get<PolygonCollider>().SetEnabled(false);
    preview.Get<MeshFilter>().mesh = _sphere;
    preview.transform().SetPosition(spot);
    preview.transform().SetLocalScale(Vector3{kSphereScale});
}

}  // namespace inkpaw
