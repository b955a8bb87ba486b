/*
 * Translates between the game's pieces and poses and Box2D's bodies and fixtures. A fixture
 * carries the address of its collider as user data, which `OwnerOf` reads back. Searches go by
 * bounds and yield mere candidates; `Gap` then measures the real distance. Measuring leaves out
 * Box2D's radii and subtracts only those of circles, so the padding of polygons does not count.
 */
#include "platform/physics/fixtures.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/convex_piece.hpp"

namespace inkpaw {
namespace {

template <class Visit>
void ForEachFixture(const b2World& world, const b2AABB& area, Visit visit) {
    struct Query : b2QueryCallback {
        explicit Query(Visit& call) : visit(call) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            // True goes on with the query; false would end it at the first fixture.
            return true;
        }
        Visit& visit;
    } query{visit};
    world.QueryAABB(&query, area);
}

b2AABB BoundsOf(const b2Fixture& fixture) {
    b2AABB bounds;
    // Computed from the body's present transform. Circles, edges and polygons have a single child,
    // hence index 0.
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    return bounds;
}

// `b2PolygonShape::Set` would weld and wrap the corners once more, by rules of its own, and abort if too few are left.
b2PolygonShape ToPolygon(std::span<const Vector2> corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int32>(corners.size());
    Vector2 sum{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Needs neighbouring corners that differ, or the length to divide by is zero. The welding
        // in `ConvexPiece` ensures that.
        const Vector2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        // Points outward only for anticlockwise corners: a bottom edge along (1, 0) gets the
        // normal (0, -1).
        polygon.m_normals[i].Set(edge.y, -edge.x);
        sum += corners[i];
    }
    // The mean of the corners, which lies inside any convex polygon.
    polygon.m_centroid = ToBox2D(sum / static_cast<float>(corners.size()));
    return polygon;
}

b2Fixture& CreateFixture(b2Body& body, const b2Shape& shape, Collider& owner) {
    b2FixtureDef definition;
    // Box2D clones the shape when it creates the fixture, so callers may pass a local one.
    definition.shape = &shape;
    // Only the address is kept, so the collider must outlive its fixtures.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
    definition.friction = owner.material().friction;
    definition.restitution = owner.material().bounciness;
    definition.isSensor = owner.isTrigger();
    // Box2D's own sensor contacts need a dynamic body, so `ContactPairs` finds the overlaps of triggers instead.
    if (owner.isTrigger()) definition.filter.maskBits = 0;
    return *body.CreateFixture(&definition);
}

float RadiusOf(const b2Fixture& fixture) {
    // Box2D gives polygons and edges a radius as well, but that is padding and counts as 0 here.
    return fixture.GetType() == b2Shape::e_circle ? fixture.GetShape()->m_radius : 0.0f;
}

b2DistanceOutput Measure(const b2Fixture& fixture, const b2Shape& other, const b2Transform& otherPlace) {
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB.Set(&other, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB = otherPlace;
    input.useRadii = false;
    // Must start zeroed: an empty cache tells `b2Distance` that there is no earlier result to
    // begin from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

b2DistanceOutput Measure(const b2Fixture& fixture, Vector2 point) {
    // A default circle has radius 0 and sits at its own origin, so the transform alone places the
    // point.
    return Measure(fixture, b2CircleShape{}, b2Transform{ToBox2D(point), b2Rot{0.0f}});
}

}  // namespace

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromBox2D(const b2Vec2& v) {
    return {v.x, v.y};
}

Pose PoseOf(const b2Body& body) {
    return {FromBox2D(body.GetPosition()), FromBox2D(body.GetTransform().q.GetYAxis())};
}

bool MoveBody(b2Body& body, const Pose& pose) {
    if (pose.IsCloseTo(PoseOf(body))) return false;
    // Must come before the move, since it searches around the place where the body is now.
    // Whatever rested on the body there would otherwise stay asleep in mid-air.
    WakeAround(body);
    body.SetTransform(ToBox2D(pose.position), pose.angle());
    WakeAround(body);
    return true;
}

b2Fixture& CreateFixture(b2Body& body, const ConvexPiece& piece, Collider& owner) {
    const std::span<const Vector2> corners = piece.corners();
    if (corners.size() == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(corners[0]);
        circle.m_radius = piece.radius();
        return CreateFixture(body, circle, owner);
    }
    if (corners.size() == 2) {
        b2EdgeShape edge;
        // Two-sided edges collide from both sides, so the order of the two ends does not matter.
        edge.SetTwoSided(ToBox2D(corners[0]), ToBox2D(corners[1]));
        return CreateFixture(body, edge, owner);
    }
    return CreateFixture(body, ToPolygon(corners), owner);
}

Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void WakeAround(b2Fixture& fixture) {
    // A trigger carries and pushes nothing, so no body needs waking for it.
    if (fixture.IsSensor()) return;
    ForEachFixture(*fixture.GetBody()->GetWorld(), BoundsOf(fixture), [](b2Fixture& other) {
        if (!other.IsSensor()) other.GetBody()->SetAwake(true);
    });
}

void WakeAround(b2Body& body) {
    body.SetAwake(true);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) WakeAround(*fixture);
}

void FindFixtures(const b2World& world, const Rect& area, std::vector<b2Fixture*>& found) {
    found.clear();
    const b2AABB bounds{ToBox2D(area.min), ToBox2D(area.max)};
    ForEachFixture(world, bounds, [&](b2Fixture& fixture) {
        // Box2D's tree stores enlarged boxes and so reports too much; this tests the fixture's own
        // bounds.
        if (b2TestOverlap(bounds, fixture.GetAABB(0))) found.push_back(&fixture);
    });
}

void FindFixturesNear(b2Fixture& fixture, float margin, std::vector<b2Fixture*>& found) {
    const b2AABB bounds = BoundsOf(fixture);
    // The result includes the fixture itself, which callers have to sort out.
    const Rect area{FromBox2D(bounds.lowerBound) - margin, FromBox2D(bounds.upperBound) + margin};
    FindFixtures(*fixture.GetBody()->GetWorld(), area, found);
}

float Gap(const b2Fixture& a, const b2Fixture& b) {
    // Circles of radius 1 and 0.5 with centres 2 apart give 2 - 1 - 0.5 = 0.5. Without a circle
    // the result stops at 0, however deep the overlap.
    return Measure(a, *b.GetShape(), b.GetBody()->GetTransform()).distance - RadiusOf(a) - RadiusOf(b);
}

float Gap(const b2Fixture& fixture, Vector2 point) {
    return Measure(fixture, point).distance - RadiusOf(fixture);
}

Vector2 NearestPoint(const b2Fixture& polygon, Vector2 point) {
    return FromBox2D(Measure(polygon, point).pointA);
}

}  // namespace inkpaw
