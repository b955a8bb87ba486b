#pragma once

#include <glm/vec2.hpp>

#include "platform/base/math.hpp"

namespace inkpaw {

class ConvexPiece;

/// Sums the mass of pieces. In doubles, because a small shape may lie far from its body's origin.
class MassSum {
public:
    void Add(const ConvexPiece& piece, float density);

    /// A body that has no area to weigh counts as 1 at its origin, with a `spread` of 1.
    float mass() const;
    Vector2 centre() const;
    /// The mean squared distance of the mass from its centre.
    float spread() const;

private:
    void AddPart(double mass, glm::dvec2 centre, double spread);
    bool isEmpty() const;

    double _mass = 0.0;
    glm::dvec2 _moment{};
    double _inertia = 0.0;
};

}  // namespace inkpaw
