/*
 * Turns box, circle, polygon and edge colliders into convex pieces in their body's space, by
 * carrying the local shape through `toBody` before any size checks are made. Setters compare the
 * old value with the new one, so that only a real change asks for a rebuild. A composite makes no
 * pieces: the boxes marked for it name it as their owner, and it can list those boxes.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "platform/physics/collider.hpp"
#include "platform/physics/decomposition.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {
namespace {

std::vector<ConvexPiece> AsList(const std::optional<ConvexPiece>& piece) {
    return piece ? std::vector{*piece} : std::vector<ConvexPiece>{};
}

}  // namespace

BoxCollider::BoxCollider(Vector2 size) : _size(size) {}

void BoxCollider::SetSize(Vector2 size) {
    if (std::exchange(_size, size) != size) ShapeChanged();
}

void BoxCollider::SetUsedByComposite(bool isUsed) {
    if (std::exchange(_isUsedByComposite, isUsed) != isUsed) RequestRefresh();
}

std::vector<ConvexPiece> BoxCollider::MakePieces(const Affine& toBody) const {
    const Vector2 half = _size / 2.0f;
    // The piece is built as a hull, so the corners may arrive in either order, as they do when
    // `toBody` mirrors the box. A box without area gives an empty list.
    return AsList(ConvexPiece::Polygon(std::array{toBody.Point(-half), toBody.Point({half.x, -half.y}),
                                                  toBody.Point(half), toBody.Point({-half.x, half.y})}));
}

Collider& BoxCollider::FindOwner() {
    // A marked box with no composite above it owns itself, so its pieces still have an owner.
    Collider* composite = _isUsedByComposite ? gameObject().FindInParents<CompositeCollider>() : nullptr;
    return composite ? *composite : *this;
}

CircleCollider::CircleCollider(float radius) : _radius(radius) {}

std::vector<ConvexPiece> CircleCollider::MakePieces(const Affine& toBody) const {
    // A circle stays a circle under uneven scaling and takes the longer axis: radius 0.5 with axes
    // of length 2 and 3 becomes 1.5.
    return AsList(ConvexPiece::Circle(toBody.origin, _radius * std::max(glm::length(toBody.x), glm::length(toBody.y))));
}

PolygonCollider::PolygonCollider(float skin) : _skin(skin) {}

void PolygonCollider::SetPoints(std::span<const Vector2> points) {
    if (std::ranges::equal(points, _points)) return;
    _points = std::vector(points.begin(), points.end());
    ShapeChanged();
}

std::vector<ConvexPiece> PolygonCollider::MakePieces(const Affine& toBody) const {
    std::vector<Vector2> outline = _points;
    for (Vector2& point : outline) point = toBody.Point(point);
    return Decompose(outline, _skin);
}

void EdgeCollider::SetPoints(std::span<const Vector2> points) {
    if (std::ranges::equal(points, _points)) return;
    _points.assign(points.begin(), points.end());
    ShapeChanged();
}

std::vector<ConvexPiece> EdgeCollider::MakePieces(const Affine& toBody) const {
    std::vector<ConvexPiece> pieces;
    std::optional<Vector2> from;
    for (const Vector2 point : _points) {
        const Vector2 to = toBody.Point(point);
        // A point that cannot be simulated gives no segment and leaves `from` alone, so the next
        // usable point is joined straight to the last good one.
        const std::optional<ConvexPiece> segment = from ? ConvexPiece::Segment(*from, to) : std::nullopt;
        if (segment) pieces.push_back(*segment);
        // A step that is too short joins the next one, so that the chain has no gap.
        if (segment || (!from && IsSimulable(to))) from = to;
    }
    return pieces;
}

std::vector<ConvexPiece> CompositeCollider::MakePieces(const Affine& /*toBody*/) const {
    return {};
}

std::vector<Collider*> CompositeCollider::FindParts() const {
    std::vector<Collider*> parts;
    for (BoxCollider* box : gameObject().FindAllInChildren<BoxCollider>()) {
        if (box->isUsedByComposite()) parts.push_back(box);
    }
    return parts;
}

}  // namespace inkpaw
