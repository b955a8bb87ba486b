/*
 * Turns bare game objects into the parts of a level by adding the tag, layer, colliders, body and
 * look of each kind. Most builders first call MakeObstacle or MakeMarker, which decide whether the
 * object stops a stroke, and then add components whose physics numbers come from the settings.
 * Ground, bath marks, no-draw areas and zones are finished by a second function, which sets their
 * size, place or outline on what the builder made. Spline profiles and materials are held by
 * pointer, so their owner has to live as long as the object.
 */
#include "world/level_objects.hpp"

#include <array>
#include <utility>

#include "core/look.hpp"
#include "core/my_tag_game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/storage/assets.hpp"
#include "world/floater.hpp"
#include "world/spline_record.hpp"
#include "world/theme.hpp"
#include "world/tiled_strip.hpp"

namespace inkpaw {
namespace {

constexpr Vector2 kGiftBoxSize{1.2f, 1.2f};
constexpr Vector2 kPlankSize{2.0f, 0.3f};
constexpr Vector2 kMilkBoxSize{0.9f, 1.3f};
constexpr Vector2 kCatSize{0.9f, 1.2f};
constexpr Vector2 kDogSize{1.2f, 1.0f};
constexpr float kDonutRadius = 0.35f;
constexpr float kPinRadius = 0.15f;
constexpr float kMilkDropRadius = 0.1f;

/// A boat's hull, whose raised ends let it slide over seams.
constexpr std::array<Vector2, 8> kDuckOutline{{{-0.2f, -0.31f},
                                               {0.18f, -0.31f},
                                               {0.34f, -0.17f},
                                               {0.37f, 0.12f},
                                               {0.24f, 0.3f},
                                               {0.04f, 0.3f},
                                               {-0.37f, 0.04f},
                                               {-0.34f, -0.19f}}};
// The extent of the outline above, from -0.31 to 0.3, so 0.3 + 0.31 = 0.61. It must be changed
// along with those points, since the duck's floating is given this number and not the outline.
constexpr float kDuckHeight = 0.61f;

/// The top of the water's unit box.
constexpr Vector2 kWaterSurface{0.0f, 0.5f};
constexpr float kWaveTilesPerSecond = 0.15f;
/// In front of the water and of what lies loose, so that a plank over the bath never hides how high it must rise.
constexpr int kBathMarkOrder = order::kWater + 2;
/// In front of the water too, so that a zone on a pond's floor keeps its own colour.
constexpr int kZoneOrder = order::kWater + 1;
constexpr float kNoDrawEdgeWidth = 0.04f;
constexpr Color kNoDrawEdgeColor = palette::kCoral.WithAlpha(0.8f);

/// Keeps the materials of the no-draw area for as long as its renderers point at them.
struct NoDrawMaterials : Component {
    Material hatch;
    Material edge;
};

/// Keeps the profile of a turning shape for as long as its spline shape points at it.
struct TurningShapeLook : Component {
    SplineProfile profile;
};

/// Makes the object something that stops a stroke, and over which no line may close.
void MakeObstacle(GameObject& object, std::string name, _TagInGame tag) {
    object.name = std::move(name);
    // The layer is found by name through the object's scene, so the object must already belong to
    // one.
    object.layer = object.scene().NameToLayer(kObjectMapLayer);
    object.Add<_MyTagGameObject>(tag, _TypeCanFill::CantFill);
}

/// Makes the object something that neither lines nor rays mind.
void MakeMarker(GameObject& object, std::string name, _TagInGame tag) {
    object.name = std::move(name);
    object.layer = kIgnoreRaycastLayer;
    object.Add<_MyTagGameObject>(tag, _TypeCanFill::CanFill);
}

SpriteRenderer& AddSprite(GameObject& object, std::string_view picture, int sortingOrder) {
    return object.Add<SpriteRenderer>(&object.assets().GetPicture(picture), sortingOrder);
}

// Keeps only the address of the profile, so a temporary must not be passed. The spline itself is
// not set here; for ground it comes from SetGroundSize.
void AddSplineShape(GameObject& object, const SplineProfile& profile) {
    auto& shape = object.Add<SplineShape>();
    shape.profile = &profile;
    shape.sortingOrder = order::kShapes;
}

void AddSkeleton(GameObject& object, std::string_view skeleton) {
    object.Add<SkeletonAnimation>(&object.assets().GetSkeleton(skeleton), order::kCharacter);
}

Config WorldSettings(const GameObject& object, std::string_view key) {
    return object.assets().settings()["world"][key];
}

// The braces fill the material by position, so density, friction and bounciness must stay in this
// order. The check at the start of the game and the builders share this function, and so read the
// same three keys.
PhysicsMaterial ReadMaterial(const Config& config) {
    return {config["density"].AsFloat(), config["friction"].AsFloat(), config["bounciness"].AsFloat()};
}

PhysicsMaterial MaterialOf(const GameObject& object, std::string_view key) {
    return ReadMaterial(WorldSettings(object, key));
}

// Linear comes first and angular second. Both are floats, so swapping them would still compile.
std::pair<float, float> ReadDamping(const Config& config) {
    return {config["linear"].AsFloat(), config["angular"].AsFloat()};
}

// Adds the body as well as its damping, so a builder that calls this adds no Rigidbody of its own.
void AddDampedBody(GameObject& object, std::string_view key) {
    const auto [linear, angular] = ReadDamping(WorldSettings(object, key));
    object.Add<Rigidbody>().SetDamping(linear, angular);
}

}  // namespace

// The values are dropped, as only the reading matters. The lists must match the keys that the
// builders pass to MaterialOf and AddDampedBody: a builder that takes a new key needs it added
// here, or it is first read when the object is made.
void ReadLevelObjectSettings(const Config& settings) {
    const Config world = settings["world"];
    for (const char* key : {"ground", "plank", "duck", "donut", "turningShape", "milkDrop"}) ReadMaterial(world[key]);
    for (const char* key : {"duckDamping", "donutDamping", "turningShapeDamping"}) ReadDamping(world[key]);
    ReadMaterial(settings["characters"]["bullDogBody"]);
}

// Without a Rigidbody the shape stays fixed. The points of the polygon and the spline are left for
// the caller to set.
void BuildShape(GameObject& object, const SplineProfile& profile) {
    MakeObstacle(object, "Shape", _TagInGame::Shape);
    object.Add<PolygonCollider>().SetMaterial(MaterialOf(object, "ground"));
    AddSplineShape(object, profile);
}

// Uses the same "ground" material as BuildShape, so a change to that setting alters both. The size
// and the outline come from SetGroundSize.
void BuildGround(GameObject& object, const SplineProfile& profile) {
    MakeObstacle(object, "Ground", _TagInGame::Ground);
    object.Add<BoxCollider>().SetMaterial(MaterialOf(object, "ground"));
    AddSplineShape(object, profile);
}

// Collider and look take the same size, so that what is seen is what is touched. Works only on an
// object from BuildGround, whose two components it looks up.
void SetGroundSize(GameObject& ground, Vector2 size) {
    ground.Get<BoxCollider>().SetSize(size);
    auto& shape = ground.Get<SplineShape>();
    shape.SetSpline(BoxSpline(Rect::Around({}, size)));
    shape.Refresh();
}

void BuildGiftBox(GameObject& object) {
    MakeObstacle(object, "BoxMap1", _TagInGame::BoxMap1);
    object.Add<BoxCollider>(kGiftBoxSize);
    AddSprite(object, "world/gift_box", order::kProps);
}

// The body keeps its default damping, unlike those of the duck and the donut, so there is no
// damping key for it in the settings.
void BuildPlank(GameObject& object) {
    MakeObstacle(object, "WoodMap1", _TagInGame::WoodMap1);
    object.Add<Rigidbody>();
    object.Add<BoxCollider>(kPlankSize).SetMaterial(MaterialOf(object, "plank"));
    AddSprite(object, "world/plank", order::kProps);
}

void BuildDuck(GameObject& object) {
    MakeObstacle(object, "Duck", _TagInGame::Duck);
    AddDampedBody(object, "duckDamping");
    auto& collider = object.Add<PolygonCollider>();
    collider.SetPoints(kDuckOutline);
    collider.SetMaterial(MaterialOf(object, "duck"));
    object.Add<_Floater>(kDuckHeight);
    AddSprite(object, "world/duck", order::kProps);
}

void BuildDonut(GameObject& object) {
    MakeObstacle(object, "Donut", _TagInGame::Donut);
    AddDampedBody(object, "donutDamping");
    object.Add<CircleCollider>(kDonutRadius).SetMaterial(MaterialOf(object, "donut"));
    AddSprite(object, "world/donut", order::kProps);
}

void BuildWater(GameObject& object) {
    MakeObstacle(object, "Water", _TagInGame::Water);
    // As a trigger it lets bodies sink in instead of resting on top, and _Floater learns of such
    // contact through OnTriggerStay. The tag and layer of an obstacle still keep strokes out.
    object.Add<BoxCollider>().SetTrigger(true);
    AddSprite(object, "world/water", order::kWater);

    // A child, so that it follows the water's position and scale: its local height of 0.5 is the
    // top edge however tall the water is made.
    GameObject& surface = object.AddChild("surface");
    surface.transform().SetLocalPosition(kWaterSurface);
    surface.Add<_TiledStrip>(object.assets().GetPicture("world/water_surface"), order::kWater + 1, kWaveTilesPerSecond);
}

// Only a picture, with no tag, layer or collider, so it plays no part in drawing or physics.
void BuildBathMark(GameObject& object) {
    object.name = "BathMark";
    object.Add<_TiledStrip>(object.assets().GetPicture("world/bath_mark"), kBathMarkOrder);
}

void PlaceBathMark(GameObject& mark, const GameObject& water, float rise) {
    // The surface point goes through the water's whole matrix, so its scale counts, and `rise` is
    // added afterwards in world units. For upright water centred at y = 2 and 4 high, the surface
    // is at 2 + 0.5 * 4 = 4, and a rise of 1 puts the mark at y = 5.
    mark.transform().SetPosition(water.transform().localToWorld().Point(kWaterSurface) + Vector2{0.0f, rise});
    // Only the width follows the water; a height of 1 keeps the mark from being stretched upwards.
    // The local scale is copied as it is, so the widths agree only while the parents of both have
    // the same scale.
    mark.transform().SetLocalScale({water.transform().localScale().x, 1.0f, 1.0f});
}

void BuildNoDrawArea(GameObject& object) {
    MakeObstacle(object, "ArenaDisDrawable", _TagInGame::ArenaDisableDraw);
    // Bodies pass through the area, while its obstacle tag and layer still stop a stroke.
    object.Add<PolygonCollider>().SetTrigger(true);

    // Stored in a component of the same object because the renderers below take plain pointers;
    // materials local to this function would be gone when it returns.
    auto& materials = object.Add<NoDrawMaterials>();
    materials.hatch.mainTexture = &object.assets().GetPicture("world/hatch");
    materials.edge.color = kNoDrawEdgeColor;

    object.Add<MeshFilter>();
    auto& filling = object.Add<MeshRenderer>();
    filling.material = &materials.hatch;
    filling.sortingOrder = order::kMarks;

    auto& edge = object.Add<LineRenderer>();
    edge.material = &materials.edge;
    edge.startWidth = kNoDrawEdgeWidth;
    // Joins the last point to the first, so the outline need not repeat its first point.
    edge.loop = true;
    edge.sortingOrder = order::kMarks;
}

// Collider and edge get the same points, so the frame on the screen is the border of the forbidden
// area. The filling is not worked out from them: a caller that changes the outline must pass a new
// mesh too.
void SetNoDrawOutline(GameObject& area, std::span<const Vector2> outline, std::shared_ptr<const Mesh> mesh) {
    area.Get<PolygonCollider>().SetPoints(outline);
    area.Get<MeshFilter>().mesh = std::move(mesh);
    area.Get<LineRenderer>().SetPositions(outline);
}

void BuildZone(GameObject& object) {
    MakeMarker(object, "ArenaCheckDuck", _TagInGame::ArenaCheckPlayer);
    object.Add<BoxCollider>().SetTrigger(true);
    AddSprite(object, "world/zone", kZoneOrder);
    // One above the zone itself, which makes it order::kWater + 2, the same order as the bath
    // mark.
    AddSprite(object.AddChild("ghost"), "world/zone_duck", kZoneOrder + 1);
}

// The size goes to the collider and the sprite and not to the transform, whose scale would stretch
// the ghost as well. The zone must come from BuildZone, since the child is found by its name.
void SetZoneLook(GameObject& zone, Vector2 size, bool isForDonut) {
    zone.Get<BoxCollider>().SetSize(size);
    zone.Get<SpriteRenderer>().size = size;
    zone.FindChild("ghost")->Get<SpriteRenderer>().sprite =
        &zone.assets().GetPicture(isForDonut ? "world/zone_donut" : "world/zone_duck");
}

void BuildTurningAxis(GameObject& object) {
    MakeMarker(object, "Axis", _TagInGame::Axis);
    object.Add<HingeJoint>();
    AddSprite(object, "world/axis", order::kPins);

    GameObject& block = object.AddChild("block");
    // The block needs a tag and layer of its own: strokes ignore the pin, but must stop at the
    // shape that turns on it.
    MakeObstacle(block, "block", _TagInGame::Block);
    AddDampedBody(block, "turningShapeDamping");
    block.Add<PolygonCollider>().SetMaterial(MaterialOf(object, "turningShape"));
    auto& look = block.Add<TurningShapeLook>();
    look.profile = MakeTurningShapeProfile(block.assets());
    // Must be given the profile stored in the component, not the result of
    // MakeTurningShapeProfile, which would be gone after the statement and leave the shape with a
    // dangling pointer.
    AddSplineShape(block, look.profile);
}

// Unlike the pin of BuildTurningAxis, this one has a collider, a trigger that bodies pass through,
// and it brings no shape with it.
void BuildHingeAxis(GameObject& object) {
    MakeMarker(object, "AxisSingle", _TagInGame::AxisSingle);
    object.Add<CircleCollider>(kPinRadius).SetTrigger(true);
    object.Add<HingeJoint>();
    AddSprite(object, "world/axis_single", order::kPins);
}

void BuildMilkBox(GameObject& object) {
    MakeObstacle(object, "BoxMilk", _TagInGame::BoxMilk);
    object.Add<BoxCollider>(kMilkBoxSize);
    // On a child, so that the picture can be moved or turned without taking the collider along.
    AddSprite(object.AddChild("picture"), "world/milk_left", order::kProps);
}

// A marker, so lines may close over a drop, yet its collider is no trigger and it still bumps into
// other bodies.
void BuildMilkDrop(GameObject& object) {
    MakeMarker(object, "MilkDrop", _TagInGame::MilkDrop);
    // Keeps the picture upright, where a round body would otherwise roll.
    object.Add<Rigidbody>().SetFreezeRotation(true);
    object.Add<CircleCollider>(kMilkDropRadius).SetMaterial(MaterialOf(object, "milkDrop"));
    AddSprite(object, "world/milk_drop", order::kProps);
}

void BuildCatScare(GameObject& object) {
    object.name = "CatScare";
    AddSprite(object, "cat/scared", order::kPins);
}

void BuildCat(GameObject& object) {
    MakeObstacle(object, "Cat", _TagInGame::Cat);
    // Gravity and knocks do not move a kinematic body, so the cat goes only where code puts it.
    object.Add<Rigidbody>(BodyType::Kinematic);
    object.Add<BoxCollider>(kCatSize);
    AddSkeleton(object, "cat_main");
}

void BuildBullDog(GameObject& object) {
    MakeObstacle(object, "BullDog", _TagInGame::BullDog);
    object.Add<Rigidbody>();
    // The dog is dynamic, so its material matters to how it moves. It is read directly because
    // MaterialOf looks only under "world".
    object.Add<BoxCollider>(kDogSize).SetMaterial(
        ReadMaterial(object.assets().settings()["characters"]["bullDogBody"]));
    AddSkeleton(object, "bull_dog");
}

// Kinematic like the cat, and so without a material from the settings. It shares kDogSize with the
// bull dog, so a change to that size affects both.
void BuildThirstyDog(GameObject& object) {
    MakeObstacle(object, "ThirstyDog", _TagInGame::ThirstyDog);
    object.Add<Rigidbody>(BodyType::Kinematic);
    object.Add<BoxCollider>(kDogSize);
    AddSkeleton(object, "thirsty_dog");
}

}  // namespace inkpaw
