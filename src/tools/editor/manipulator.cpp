/*
 * Turns presses and drags of the mouse into edits of the selected object. A press looks for a grip
 * first and for an object second, then stores the object's state in a hold. Each drag computes the
 * object afresh from that stored state and applies it, so rounding and snapping don't add up along
 * the way. Grips aren't kept either, but derived from the object whenever they are asked for.
 */
#include "tools/editor/manipulator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "platform/physics/collider.hpp"
#include "platform/render/polygon.hpp"
#include "tools/editing_scene.hpp"
#include "tools/editor/object_edits.hpp"

namespace inkpaw {
namespace {

constexpr float kGridStep = 0.05f;
constexpr float kTurnStep = 5.0f;
constexpr float kSmallestSide = 0.05f;
constexpr float kSmallestFactor = 0.05f;
/// From the pivot to the grips that turn and scale, in reaches.
constexpr float kArm = 9.0f;
/// A press that strays by less than this many reaches is only a click.
constexpr float kClickSlack = 0.4f;

// Counts the edges to the right of the point; an odd number means inside. In a square from (0, 0)
// to (2, 2), the point (1, 1) has just the edge at x = 2 to its right, so it is inside. A level
// edge never spans the point, which also keeps the division from being by zero.
bool Encloses(const std::vector<Vector2>& outline, Vector2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        const bool spansPoint = (a.y > point.y) != (b.y > point.y);
        if (spansPoint && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) isInside = !isInside;
    }
    return isInside;
}

GameObject* ObjectAt(const EditingScene& scene, const GameObject* selected, Vector2 point) {
    std::vector<GameObject*> candidates = scene.objects();
    // A marker that stands right on the cat would take the clicks that are meant for it.
    if (scene.hasOwnFinish() || selected == &scene.finishMarker()) candidates.push_back(&scene.finishMarker());
    if (scene.hintShape()) candidates.push_back(scene.hintShape());

    GameObject* smallest = nullptr;
    float smallestArea = std::numeric_limits<float>::max();
    for (GameObject* object : candidates) {
        const std::vector<Vector2> outline = OutlineOf(*object);
        const float area = std::abs(SignedArea(outline));
        // The smallest outline wins, so an object in front of a large one can still be picked. Of
        // equal areas the first candidate stays.
        if (!object->activeSelf() || area >= smallestArea || !Encloses(outline, point)) continue;
        smallest = object;
        smallestArea = area;
    }
    return smallest;
}

void AddPointGrips(const SceneObject& object, std::optional<std::size_t> selected, std::vector<Grip>& grips) {
    for (std::size_t i = 0; i < object.points.size(); ++i) {
        const SplinePoint& point = object.points[i];
        const Vector2 place = object.position + point.position;
        grips.push_back({Grip::Kind::Point, place, place, i});
        grips.push_back({Grip::Kind::NewPoint, object.position + EdgeMiddle(object.points, i), place, i});
        // An empty selection equals no index, so tangent grips appear only at a selected point
        // that is a curve.
        if (selected != i || point.tangentMode == ShapeTangentMode::Linear) continue;
        grips.push_back({Grip::Kind::LeftTangent, place + Vector2{point.leftTangent}, place, i});
        grips.push_back({Grip::Kind::RightTangent, place + Vector2{point.rightTangent}, place, i});
    }
}

}  // namespace

// The object's points can change after one was selected, so the index is checked against their
// present number.
std::optional<std::size_t> Manipulator::selectedPoint() const {
    return _selected && _point && *_point < Describe(*_selected).points.size() ? _point : std::nullopt;
}

void Manipulator::Select(GameObject* object) {
    _selected = object ? Handle<GameObject>{*object} : Handle<GameObject>{};
    _point.reset();
    _hold.reset();
}

std::vector<Grip> Manipulator::Grips() const {
    std::vector<Grip> grips;
    if (!_selected) return grips;
    const SceneObject object = Describe(*_selected);
    AddPointGrips(object, _point, grips);

    const Vector2 pivot = PivotOf(object);
    if (_selected->Find<BoxCollider>()) {
        for (const Vector2 corner : OutlineOf(*_selected)) {
            // Mirrors the corner through the pivot to get the opposite one: pivot (1, 1) and
            // corner (2, 3) give (0, -1).
            grips.push_back({Grip::Kind::Corner, corner, 2.0f * pivot - corner});
        }
    }
    const ObjectKind& kind = KindOf(*_selected);
    if (kind.Has(ObjectKind::kPose) || kind.Has(ObjectKind::kPoints)) {
        const Vector2 arm = Turned({kArm * reach, 0.0f}, glm::radians(object.rotation));
        grips.push_back({Grip::Kind::Turn, pivot + LeftOf(arm), pivot});
        // Lies between the arm and its left normal. The division by the root of 2 brings it back
        // to the arm's length, as far out as the turning grip.
        grips.push_back({Grip::Kind::Scale, pivot + (arm + LeftOf(arm)) / std::sqrt(2.0f), pivot});
    }
    return grips;
}

Vector2 Manipulator::Snapped(Vector2 point) const {
    return Rounded(snaps ? glm::round(point / kGridStep) * kGridStep : point);
}

void Manipulator::Press(const EditingScene& scene, Vector2 point) {
    std::optional<Grip> grip = GripAt(point);
    if (!grip) {
        Select(ObjectAt(scene, selected(), point));
        if (!_selected) return;
        grip = Grip{Grip::Kind::Body, Describe(*_selected).position};
    }
    SceneObject object = Describe(*_selected);
    if (grip->kind == Grip::Kind::NewPoint) {
        // The index passed on is the old one, while the grip is left with that of the inserted
        // point. Pressing the middle of edge 2 inserts after point 2, and the drag then moves
        // point 3.
        InsertPointAfter(object, grip->index++);
        Apply(object, *_selected);
        grip->kind = Grip::Kind::Point;
    }
    if (grip->kind == Grip::Kind::Point) _point = grip->index;
    _hold = Hold{*grip, point, std::move(object)};
}

void Manipulator::Drag(Vector2 point) {
    if (!_hold || !_selected) return;
    // Once set, this stays set, so dragging back to the start puts the object back instead of
    // being ignored as a click.
    _hold->hasMoved |= glm::distance(point, _hold->pressedAt) > kClickSlack * reach;
    if (_hold->hasMoved) Apply(Dragged(*_hold, point), *_selected);
}

void Manipulator::DeleteSelection(EditingScene& scene) {
    if (const auto point = selectedPoint()) {
        SceneObject object = Describe(*_selected);
        RemovePoint(object, *point);
        Apply(object, *_selected);
        // Selecting the same object again drops the deleted point's index and any hold, whose
        // stored state still has that point.
        Select(selected());
    } else if (_selected && selected() != &scene.finishMarker()) {
        scene.Remove(*_selected);
    }
}

std::optional<Grip> Manipulator::GripAt(Vector2 point) const {
    const std::vector<Grip> grips = Grips();
    const auto distance = [point](const Grip& grip) { return glm::distance(grip.position, point); };
    const auto nearest = std::ranges::min_element(grips, {}, distance);
    if (nearest == grips.end() || distance(*nearest) > reach) return std::nullopt;
    return *nearest;
}

SceneObject Manipulator::Dragged(const Hold& hold, Vector2 point) const {
    const Grip& grip = hold.grip;
    // Adds the mouse's travel to the grip, so a press beside its centre causes no jump: grip at
    // 1.00, press at 1.03 and mouse at 1.53 give 1.50.
    const Vector2 to = grip.position + point - hold.pressedAt;
    SceneObject object = hold.before;
    switch (grip.kind) {
        case Grip::Kind::Body: MoveBy(object, Snapped(to) - grip.position); break;
        case Grip::Kind::Point:
        case Grip::Kind::NewPoint:
            EditPoints(object, [&](Spline& spline) { spline.at(grip.index).position = Snapped(to) - object.position; });
            break;
        case Grip::Kind::LeftTangent:
        case Grip::Kind::RightTangent:
            SetTangent(object.points.at(grip.index), grip.kind == Grip::Kind::LeftTangent, Snapped(to - grip.anchor));
            break;
        case Grip::Kind::Corner: DragCorner(object, grip, Snapped(to)); break;
        case Grip::Kind::Turn: {
            const float degrees = glm::degrees(TurnBetween(grip.position - grip.anchor, to - grip.anchor));
            TurnBy(object, snaps ? std::round(degrees / kTurnStep) * kTurnStep : degrees);
            break;
        }
        case Grip::Kind::Scale: {
            const float factor = glm::distance(to, grip.anchor) / glm::distance(grip.position, grip.anchor);
            // `Snapped` takes a vector, so the factor is put in both parts and read from one. With
            // snapping on, 1.23 becomes 1.25.
            ScaleBy(object, std::max(Snapped(Vector2{factor}).x, kSmallestFactor));
            break;
        }
    }
    return object;
}

// The opposite corner stays where it is. A box with a size of its own changes that; any other changes its scale.
void Manipulator::DragCorner(SceneObject& object, const Grip& corner, Vector2 to) const {
    const float radians = glm::radians(object.rotation);
    const Vector2 before = Turned(corner.position - corner.anchor, -radians);
    // A side without length can't be scaled by a ratio, as that would divide by zero below.
    if (before.x == 0.0f || before.y == 0.0f) return;
    const Vector2 side = glm::sign(before);
    // Multiplying by the sign makes both sides positive for the limit and then restores them, so a
    // corner pulled past its anchor can't flip the box.
    const Vector2 after = side * glm::max(side * Turned(to - corner.anchor, -radians), kSmallestSide);

    Vector2& extent = FindKind(object.tag)->Has(ObjectKind::kSize) ? object.size : object.scale;
    extent = Rounded(extent * after / before);
    // The centre is halfway from the fixed corner to the dragged one. Without rotation, a side
    // from 0 to 2 that is pulled to 3 moves its centre from 1 to 1.5.
    object.position = Rounded(corner.anchor + Turned(after / 2.0f, radians));
}

}  // namespace inkpaw
