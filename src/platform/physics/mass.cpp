/*
 * Sums mass, first moment and second moment about the body's origin, so that pieces can be added
 * in any order and the getters divide at the end.
 */
#include "platform/physics/mass.hpp"

#include <numbers>

#include "platform/physics/convex_piece.hpp"

namespace inkpaw {
namespace {

constexpr double kLeastMass = 1e-9;

}  // namespace

void MassSum::Add(const ConvexPiece& piece, float density) {
    const std::span<const Vector2> corners = piece.corners();
    const double squaredRadius = piece.radius() * piece.radius();
    // Adds nothing for polygons and segments, whose radius is 0. A circle has one corner, so it
    // skips the loop.
    AddPart(density * std::numbers::pi * squaredRadius, corners[0], squaredRadius / 2.0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vector2 a = corners[0];
        const Vector2 b = corners[i - 1];
        const Vector2 c = corners[i];
        // For sides 3, 4 and 5 the spread is 50 / 36, about 1.39.
        const double squaredSides = SquaredDistance(a, b) + SquaredDistance(b, c) + SquaredDistance(c, a);
        AddPart(density * Cross(b - a, c - a) / 2.0, (a + b + c) / 3.0f, squaredSides / 36.0);
    }
}

float MassSum::mass() const {
    return isEmpty() ? 1.0f : static_cast<float>(_mass);
}

Vector2 MassSum::centre() const {
    return isEmpty() ? Vector2{} : Vector2{_moment / _mass};
}

float MassSum::spread() const {
    if (isEmpty()) return 1.0f;
    // Moves the spread from the origin to the centre: mass 2 at (3, 0) with spread 1 gives (20 -
    // 36 / 2) / 2 = 1.
    return static_cast<float>((_inertia - glm::dot(_moment, _moment) / _mass) / _mass);
}

void MassSum::AddPart(double mass, glm::dvec2 centre, double spread) {
    _mass += mass;
    _moment += mass * centre;
    _inertia += mass * (spread + glm::dot(centre, centre));
}

bool MassSum::isEmpty() const {
    return _mass < kLeastMass;
}

}  // namespace inkpaw
