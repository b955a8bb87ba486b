/*
 * Translates between live game objects and plain `SceneObject` values. The table `kKinds` says for
 * each tag which fields count, and `Describe` and `Apply` follow it in the two directions. An
 * object has to be built for a tag before `Apply` gets a description with that tag, since `Apply`
 * reaches for the components and children of that kind. The rounding functions give values the
 * precision of a scene file.
 */
#include "tools/scene_object.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/my_tag_game_object.hpp"
#include "drawing/create_mesh.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/storage/assets.hpp"
#include "tools/choices.hpp"
#include "tools/save_map.hpp"
#include "tools/tagged_objects.hpp"
#include "world/level_objects.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

using enum ObjectKind::Trait;

// A row with `kCurves` has `kPoints` too, as the reader looks at curves only among kinds with
// points. The no-draw area has no `kPosition`, so its points alone say where it is. A new row
// needs a larger array size and a case in `BuildSceneObject`, which throws without one.
constexpr std::array<ObjectKind, 15> kKinds{{
    {_TagInGame::Shape, "Shape", kMany | kPosition | kPoints | kCurves},
    {_TagInGame::Ground, "Ground", kPosition | kPose | kSize},
    {_TagInGame::BoxMap1, "Gift box", kMany | kPosition | kPose},
    {_TagInGame::WoodMap1, "Plank", kMany | kPosition | kPose},
    {_TagInGame::Axis, "Turning shape", kMany | kPosition | kPoints | kCurves},
    {_TagInGame::AxisSingle, "Hinge", kMany | kPosition},
    {_TagInGame::Water, "Water", kPosition | kPose},
    {_TagInGame::Duck, "Duck", kPosition | kPose},
    {_TagInGame::Donut, "Donut", kPosition},
    {_TagInGame::ArenaCheckPlayer, "Goal zone", kPosition | kSize},
    {_TagInGame::ArenaDisableDraw, "No-draw area", kPoints},
    {_TagInGame::BoxMilk, "Milk box", kPosition | kPose},
    {_TagInGame::Cat, "Cat", kPosition | kPose},
    {_TagInGame::BullDog, "Bull dog", kPosition | kPose},
    {_TagInGame::ThirstyDog, "Thirsty dog", kPosition | kPose},
}};

constexpr double kStepsPerUnit = 1000.0;
// In the order w, x, y, z: the cosine and sine of half the angle, 90 degrees, are 0 and 1.
constexpr Quaternion kHalfTurnAboutY{0.0f, 0.0f, 1.0f, 0.0f};

constexpr Vector2 kStockShapeSize{2.0f, 1.0f};
constexpr Vector2 kStockPaddleSize{2.0f, 0.3f};
constexpr Vector2 kStockGroundSize{8.0f, 2.0f};
constexpr Vector2 kStockWaterSize{3.0f, 1.0f};

SplineShape& ShapeOf(const GameObject& object) {
    return HasTag(object, _TagInGame::Axis) ? FirstChild(object).Get<SplineShape>() : object.Get<SplineShape>();
}

// Takes the angle from the y axis, which a half turn about y leaves alone while it flips x. At 90
// degrees y is (-1, 0), so `atan2(1, 0)` gives 90 back; for a mirrored object the cross product is
// negative. The axes are built with unit scale, so the scale plays no part.
void DescribePose(const GameObject& object, SceneObject& description) {
    const Affine axes = Affine::From({}, object.transform().rotation(), Vector2{1.0f});
    description.rotation = RoundedAngle(glm::degrees(std::atan2(-axes.y.x, axes.y.y)));
    description.scale = Rounded(Vector2{object.transform().localScale()});
    // A milk box shows its facing by its picture, as `ApplyPose` sets it, and not by its rotation.
    description.facesLeft = description.tag == _TagInGame::BoxMilk
                                ? _SaveMap::CheckIsRight(*FirstChild(object).Get<SpriteRenderer>().sprite)
                                : Cross(axes.x, axes.y) < 0.0f;
}

void ApplyPose(const SceneObject& description, GameObject& object) {
    Quaternion rotation = RotationZ(description.rotation);
    if (description.tag == _TagInGame::BoxMilk) {
        // Its pictures are named for the side of the screen that it stands on, and it faces away from that.
        FirstChild(object).Get<SpriteRenderer>().sprite =
            &object.assets().GetPicture(description.facesLeft ? "world/milk_right" : "world/milk_left");
    } else if (description.facesLeft) {
        // Multiplied on the right, so the half turn happens about the object's own y axis before
        // the turn about z, and `DescribePose` finds the same angle again.
        rotation *= kHalfTurnAboutY;
    }
    object.transform().SetRotation(rotation);
    object.transform().SetLocalScale({description.scale, 1.0f});
}

}  // namespace

std::span<const ObjectKind> ObjectKinds() {
    return kKinds;
}

const ObjectKind* FindKind(_TagInGame tag) {
    const auto* found = std::ranges::find(kKinds, tag, &ObjectKind::tag);
    return found == kKinds.end() ? nullptr : found;
}

const ObjectKind& KindOf(const GameObject& object) {
    if (const auto* tagged = object.Find<_MyTagGameObject>()) return *FindKind(tagged->mainTagGameObject());
    return *FindKind(object.Find<SplineShape>() ? _TagInGame::Shape : _TagInGame::AxisSingle);
}

std::string_view NameOf(_TagInGame tag) {
    return choices::NameIn(MainTagGameObject::mainTag, tag);
}

SceneObject StockObject(_TagInGame tag, Vector2 position) {
    SceneObject object{.tag = tag, .position = position};
    switch (tag) {
        case _TagInGame::Shape: object.points = BoxSpline(Rect::Around({}, kStockShapeSize)); break;
        case _TagInGame::Axis: object.points = BoxSpline(Rect::Around({}, kStockPaddleSize)); break;
        case _TagInGame::Ground: object.size = kStockGroundSize; break;
        // Water has no `kSize`; its scale makes it larger.
        case _TagInGame::Water: object.scale = kStockWaterSize; break;
        case _TagInGame::ArenaDisableDraw:
            // The kind has no position of its own, so the place goes into the points and the
            // position returns to zero.
            object.points = BoxSpline(Rect::Around(position, kStockShapeSize));
            object.position = {};
            break;
        default: break;
    }
    return object;
}

void BuildSceneObject(GameObject& object, _TagInGame tag, const SplineProfile& profile) {
    switch (tag) {
        case _TagInGame::Shape: return BuildShape(object, profile);
        case _TagInGame::Ground: return BuildGround(object, profile);
        case _TagInGame::BoxMap1: return BuildGiftBox(object);
        case _TagInGame::WoodMap1: return BuildPlank(object);
        case _TagInGame::Axis: return BuildTurningAxis(object);
        case _TagInGame::AxisSingle: return BuildHingeAxis(object);
        case _TagInGame::Water: return BuildWater(object);
        case _TagInGame::Duck: return BuildDuck(object);
        case _TagInGame::Donut: return BuildDonut(object);
        case _TagInGame::ArenaCheckPlayer: return BuildZone(object);
        case _TagInGame::ArenaDisableDraw: return BuildNoDrawArea(object);
        case _TagInGame::BoxMilk: return BuildMilkBox(object);
        case _TagInGame::Cat: return BuildCat(object);
        case _TagInGame::BullDog: return BuildBullDog(object);
        case _TagInGame::ThirstyDog: return BuildThirstyDog(object);
        default: throw std::logic_error("a level cannot hold a " + std::string{NameOf(tag)});
    }
}

SceneObject Describe(const GameObject& object) {
    const ObjectKind& kind = KindOf(object);
    // Fields that the kind lacks keep their defaults, so they do not make two descriptions differ.
    SceneObject description{.tag = kind.tag, .isActive = object.activeSelf()};
    if (kind.Has(kPosition)) description.position = Rounded(object.transform().position());
    if (kind.Has(kPose)) DescribePose(object, description);
    if (kind.Has(kSize)) description.size = Rounded(object.Get<BoxCollider>().size());
    // Tested before `kPoints`, because kinds with curves have both traits and keep their points in
    // a spline, not in a polygon collider.
    if (kind.Has(kCurves)) {
        description.points = ShapeOf(object).spline();
    } else if (kind.Has(kPoints)) {
        description.points = PolygonSpline(object.Get<PolygonCollider>().points());
    }
    return description;
}

void Apply(const SceneObject& description, GameObject& object) {
    const ObjectKind& kind = *FindKind(description.tag);
    if (kind.Has(kPosition)) object.transform().SetPosition(description.position);
    if (kind.Has(kPose)) ApplyPose(description, object);
    if (kind.Has(kCurves)) ShapeOf(object).SetSpline(description.points);
    // Ground and goal zone are the two kinds with `kSize`, and each is resized through its own
    // function, so a new kind with a size needs a line here.
    if (kind.tag == _TagInGame::Ground) SetGroundSize(object, description.size);
    if (kind.tag == _TagInGame::ArenaCheckPlayer) SetZoneLook(object, description.size, false);
    if (kind.tag == _TagInGame::ArenaDisableDraw) SetNoDrawPoints(object, PositionsOf(description.points));
    object.SetActive(description.isActive);
}

// Works in doubles and rounds halves away from zero: 2.71828 becomes 2718.28, then 2718 and 2.718.
float Rounded(float value) {
    // Adding zero turns a negative zero into a plain one.
    return static_cast<float>(std::round(value * kStepsPerUnit) / kStepsPerUnit + 0.0);
}

Vector2 Rounded(Vector2 value) {
    return {Rounded(value.x), Rounded(value.y)};
}

float RoundedAngle(float degrees) {
    // `remainder` gives -180 to 180: 270 becomes -90, and 540 becomes -180, which the next line
    // turns into 180. Rounding comes before that test, as -179.9996 also ends at -180.
    const float angle = Rounded(std::remainder(degrees, 360.0f));
    return angle == -180.0f ? 180.0f : angle;
}

std::vector<Vector2> PositionsOf(const Spline& spline) {
    std::vector<Vector2> positions;
    for (const SplinePoint& point : spline) positions.push_back(point.position);
    return positions;
}

void SetNoDrawPoints(GameObject& area, std::span<const Vector2> points) {
    // Outline and mesh come from the same points, so that they match.
    SetNoDrawOutline(area, points, _CreateMesh{}.CreateMeshFromArrayPoints(points));
}

}  // namespace inkpaw
