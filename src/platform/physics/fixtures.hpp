#pragma once

#include <vector>

#include "platform/base/math.hpp"
#include "platform/physics/pose.hpp"

class b2Body;
class b2Fixture;
class b2World;
struct b2Vec2;

// What the physics classes ask of Box2D's bodies and fixtures. A fixture is one piece of a collider.

namespace inkpaw {

class Collider;
class ConvexPiece;

/// Shapes that are no farther apart than this touch. It covers rounding, and nothing that can be seen.
inline constexpr float kTouchDistance = 1e-4f;

b2Vec2 ToBox2D(Vector2 v);
Vector2 FromBox2D(const b2Vec2& v);

Pose PoseOf(const b2Body& body);
/// Wakes the body, and those around its old and its new place. Returns false, and wakes none, when it is there already.
bool MoveBody(b2Body& body, const Pose& pose);

/// The fixture has no mass, and takes its trigger flag and its material from `owner`.
b2Fixture& CreateFixture(b2Body& body, const ConvexPiece& piece, Collider& owner);
Collider& OwnerOf(b2Fixture& fixture);
/// Wakes the bodies that may rest on, or be pushed by, this fixture or this body.
void WakeAround(b2Fixture& fixture);
void WakeAround(b2Body& body);

/// Fills `found` with the fixtures whose bounds meet the area, or come within `margin` of the fixture's.
void FindFixtures(const b2World& world, const Rect& area, std::vector<b2Fixture*>& found);
void FindFixturesNear(b2Fixture& fixture, float margin, std::vector<b2Fixture*>& found);

/// The distance between the true shapes, without the padding that Box2D gives polygons; 0 or less when they overlap.
float Gap(const b2Fixture& a, const b2Fixture& b);
float Gap(const b2Fixture& fixture, Vector2 point);
/// For a polygon: its point that is nearest to `point`.
Vector2 NearestPoint(const b2Fixture& polygon, Vector2 point);

}  // namespace inkpaw
