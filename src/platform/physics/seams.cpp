#include "platform/physics/seams.hpp"

#include <box2d/box2d.h>

#include "platform/physics/fixtures.hpp"

namespace inkpaw {
namespace {

constexpr float kSeamWidth = 1e-3f;
/// On a true corner both pieces are equally near, and both must push.
constexpr float kClearlyNearer = 1e-6f;

}  // namespace

bool IsOnSeam(b2Contact& contact) {
    // Box2D puts the polygon first in its contacts with circles.
    b2Fixture& piece = *contact.GetFixtureA();
    b2Fixture& ball = *contact.GetFixtureB();
    if (piece.GetType() != b2Shape::e_polygon || ball.GetType() != b2Shape::e_circle) return false;

    const auto& circle = static_cast<const b2CircleShape&>(*ball.GetShape());
    const Vector2 centre = FromBox2D(ball.GetBody()->GetWorldPoint(circle.m_p));
    const Vector2 touch = NearestPoint(piece, centre);
    const float nearer = glm::distance(touch, centre) - kClearlyNearer;
    for (b2ContactEdge* edge = ball.GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Fixture& other = *edge->contact->GetFixtureA();
        if (&other == &piece || &OwnerOf(other) != &OwnerOf(piece)) continue;
        if (Gap(other, touch) <= kSeamWidth && Gap(other, centre) < nearer) return true;
    }
    return false;
}

}  // namespace inkpaw
