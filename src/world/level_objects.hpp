#pragma once

#include <memory>
#include <span>

#include "platform/base/math.hpp"

namespace inkpaw {

class Config;
class GameObject;
struct Mesh;
struct SplineProfile;

// The look, colliders and tag of each kind of level object. They need only the platform's services, so the editor
// uses them as they are, and the game adds its behaviour on top. A profile must outlive the objects that use it.

/// Reads every number that the templates below take from the settings. Each template reads its own when an object is
/// made, which may be many levels in, so the game calls this at its start.
void ReadLevelObjectSettings(const Config& settings);

void BuildShape(GameObject& object, const SplineProfile& profile);

void BuildGround(GameObject& object, const SplineProfile& profile);
void SetGroundSize(GameObject& ground, Vector2 size);

/// 1.2 by 1.2, static.
void BuildGiftBox(GameObject& object);
/// 2.0 by 0.3, dynamic.
void BuildPlank(GameObject& object);
void BuildDuck(GameObject& object);
void BuildDonut(GameObject& object);

/// How far the bath mark reaches either side of its line. Water that stands closer to the line than this is seen at
/// it.
inline constexpr float kBathMarkHalfHeight = 0.06f;

/// 1 by 1.
void BuildWater(GameObject& object);
void BuildBathMark(GameObject& object);
/// Lays the mark across the water, `rise` above its surface.
void PlaceBathMark(GameObject& mark, const GameObject& water, float rise);

void BuildNoDrawArea(GameObject& object);
/// `mesh` is the outline's filling; both are in the area's own space.
void SetNoDrawOutline(GameObject& area, std::span<const Vector2> outline, std::shared_ptr<const Mesh> mesh);

void BuildZone(GameObject& object);
/// The zone shows the ghost of what it waits for.
void SetZoneLook(GameObject& zone, Vector2 size, bool isForDonut);

/// A pin whose first child is the turning shape, "block". That shape's points are relative to the pin, and it keeps a
/// look of its own, whatever the level's theme.
void BuildTurningAxis(GameObject& object);
void BuildHingeAxis(GameObject& object);

/// Its first child is the picture.
void BuildMilkBox(GameObject& object);
void BuildMilkDrop(GameObject& object);
void BuildCatScare(GameObject& object);

/// Each has a `SkeletonAnimation` that plays nothing yet, and faces right.
void BuildCat(GameObject& object);
void BuildBullDog(GameObject& object);
void BuildThirstyDog(GameObject& object);

}  // namespace inkpaw
