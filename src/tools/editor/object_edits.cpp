/*
 * Edits the description of an object, not the live object, so callers must apply the result
 * themselves. Changes to the positions of points go through `EditPoints`, which rounds them and
 * picks borders again. Moving, turning and scaling choose between the object's own fields and its
 * points. The outline at the end is different: it reads a live object and gives world positions.
 */
#include "tools/editor/object_edits.hpp"

#include <glm/common.hpp>

#include "platform/physics/collider.hpp"
#include "platform/render/polygon.hpp"
#include "platform/scene/game_object.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

// Marks a border that `EditPoints` has to fill in once the change is done.
constexpr int kUnforcedBorder = -1;
constexpr std::size_t kFewestPoints = 3;
/// Of the way from a point's one neighbour to the other.
constexpr float kNewHandleShare = 0.2f;
constexpr float kMarkerSide = 0.36f;

Spline WithPickedBorders(Spline spline) {
    PickBorders(spline);
    return spline;
}

Vector3 RoundedTangent(Vector2 tangent) {
    return {Rounded(tangent), 0.0f};
}

// A corner's handle is the point itself, whatever tangents are stored with it.
Vector2 HandleOf(const SplinePoint& point, const Vector3& tangent) {
    return point.position + (point.tangentMode == ShapeTangentMode::Linear ? Vector2{} : Vector2{tangent});
}

/// Applies a linear map to the points, about the object's pivot.
void MapPoints(SceneObject& object, const Affine& map) {
    const Vector2 pivot = PivotOf(object) - object.position;
    EditPoints(object, [&](Spline& spline) {
        for (SplinePoint& point : spline) {
            point.position = pivot + map.Direction(point.position - pivot);
            // Tangents are offsets from their point, so they are mapped without the pivot.
            point.leftTangent = RoundedTangent(map.Direction(point.leftTangent));
            point.rightTangent = RoundedTangent(map.Direction(point.rightTangent));
        }
    });
}

std::vector<Vector2> LocalOutlineOf(const GameObject& object) {
    if (KindOf(object).Has(ObjectKind::kPoints)) return SampleOutline(Describe(object).points);
    if (const auto* polygon = object.Find<PolygonCollider>()) return polygon->points();
    Vector2 size{kMarkerSide};
    if (const auto* box = object.Find<BoxCollider>()) size = box->size();
    // A circle takes precedence over a box and is picked by the square around it: radius 0.5 gives
    // a side of 1.
    if (const auto* circle = object.Find<CircleCollider>()) size = Vector2{2.0f * circle->radius()};
    return PositionsOf(BoxSpline(Rect::Around({}, size)));
}

}  // namespace

// A border that equals the automatic choice counts as unforced. If the choice is 1, a stored 1 is
// marked and may become 2 after a turn, while a stored 3 stays 3. The mark sits in the point
// itself, so it keeps its place when the change inserts or erases others.
void EditPoints(SceneObject& object, const std::function<void(Spline&)>& change) {
    Spline& spline = object.points;
    const Spline before = WithPickedBorders(spline);
    for (std::size_t i = 0; i < spline.size(); ++i) {
        if (spline[i].spriteIndex == before[i].spriteIndex) spline[i].spriteIndex = kUnforcedBorder;
    }

    change(spline);
    // Comes before the second picking, so borders are chosen from the positions that are kept.
    for (SplinePoint& point : spline) point.position = Rounded(point.position);

    const Spline after = WithPickedBorders(spline);
    for (std::size_t i = 0; i < spline.size(); ++i) {
        if (spline[i].spriteIndex == kUnforcedBorder) spline[i].spriteIndex = after[i].spriteIndex;
    }
}

// Takes the middle of the box around the points, not their average: points at x = 0, 1 and 4 give
// 2. Curves that bulge past the points don't count.
Vector2 PivotOf(const SceneObject& object) {
    if (object.points.empty() || object.tag == _TagInGame::Axis) return object.position;
    Rect bounds{object.points.front().position, object.points.front().position};
    for (const SplinePoint& point : object.points) {
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    }
    return object.position + bounds.centre();
}

void MoveBy(SceneObject& object, Vector2 offset) {
    if (FindKind(object.tag)->Has(ObjectKind::kPosition)) {
        object.position = Rounded(object.position + offset);
        return;
    }
    EditPoints(object, [offset](Spline& spline) {
        for (SplinePoint& point : spline) point.position += offset;
    });
}

void TurnBy(SceneObject& object, float degrees) {
    // The turn goes into the points, and the object's own rotation stays as it is.
    if (!object.points.empty()) return MapPoints(object, Affine::From({}, RotationZ(degrees), Vector2{1.0f}));
    object.rotation = RoundedAngle(object.rotation + degrees);
}

void ScaleBy(SceneObject& object, float factor) {
    if (!object.points.empty()) return MapPoints(object, Affine::From({}, kNoRotation, Vector2{factor}));
    object.scale = Rounded(object.scale * factor);
}

Vector2 EdgeMiddle(const Spline& spline, std::size_t index) {
    const SplinePoint& from = spline.at(index);
    const SplinePoint& to = spline[(index + 1) % spline.size()];
    const Vector2 handles = HandleOf(from, from.rightTangent) + HandleOf(to, to.leftTangent);
    // This is a cubic Bézier curve at its half: the ends weigh 1 each and the handles 3 each, out
    // of 8. For corners at x = 0 and 4 that is (0 + 4 + 3 * 4) / 8 = 2.
    return (from.position + to.position + 3.0f * handles) / 8.0f;
}

void InsertPointAfter(SceneObject& object, std::size_t index) {
    EditPoints(object, [index](Spline& spline) {
        const SplinePoint point{.position = EdgeMiddle(spline, index), .spriteIndex = kUnforcedBorder};
        spline.insert(spline.begin() + static_cast<std::ptrdiff_t>(index) + 1, point);
    });
}

void RemovePoint(SceneObject& object, std::size_t index) {
    if (object.points.size() <= kFewestPoints) return;
    EditPoints(object, [index](Spline& spline) { spline.erase(spline.begin() + static_cast<std::ptrdiff_t>(index)); });
}

void SetTangentMode(SceneObject& object, std::size_t index, ShapeTangentMode mode) {
    Spline& spline = object.points;
    SplinePoint& point = spline.at(index);
    if (mode == ShapeTangentMode::Linear) {
        point.leftTangent = point.rightTangent = {};
    } else if (point.tangentMode == ShapeTangentMode::Linear) {
        // The size is added first because the index is unsigned, and 0 - 1 would wrap to a huge
        // number.
        const Vector2 previous = spline[(index + spline.size() - 1) % spline.size()].position;
        // With neighbours at x = 0 and 10 the handles reach 2 to either side.
        const Vector2 along = (spline[(index + 1) % spline.size()].position - previous) * kNewHandleShare;
        point.leftTangent = RoundedTangent(-along);
        point.rightTangent = RoundedTangent(along);
    }
    point.tangentMode = mode;
    // Setting the right tangent to its own value brings the left one into line when the new mode
    // is continuous.
    SetTangent(point, false, point.rightTangent);
}

void SetTangent(SplinePoint& point, bool isLeft, Vector2 tangent) {
    Vector3& moved = isLeft ? point.leftTangent : point.rightTangent;
    Vector3& other = isLeft ? point.rightTangent : point.leftTangent;
    moved = RoundedTangent(tangent);
    // A tangent of zero has no direction to normalize, so the other handle is left alone.
    if (point.tangentMode != ShapeTangentMode::Continuous || moved == Vector3{}) return;
    // The other handle turns but keeps its length: moved to (3, 4), a handle of length 10 opposite
    // it becomes (-6, -8).
    other = RoundedTangent(-glm::normalize(Vector2{moved}) * glm::length(other));
}

std::vector<Vector2> OutlineOf(const GameObject& object) {
    std::vector<Vector2> outline = LocalOutlineOf(object);
    for (Vector2& point : outline) point = object.transform().localToWorld().Point(point);
    return outline;
}

}  // namespace inkpaw
