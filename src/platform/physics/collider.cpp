/*
 * Keeps a collider's Box2D fixtures in step with its object. Changes to shape, surface or
 * transform are not applied on the spot: they request a refresh from the simulation, and `Refresh`
 * later finds the body and the owner, works out the map from collider to body, makes the convex
 * pieces and replaces the fixtures if needed. Leaving the world, in contrast, happens at once. A
 * `_serial` of 0 means off, and requests are then ignored.
 */
#include "platform/physics/collider.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include <box2d/box2d.h>

#include "platform/inject/container.hpp"
#include "platform/physics/fixtures.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/simulation.hpp"

namespace inkpaw {
namespace {

/// The map of a collider that has no shape just now.
constexpr Affine kFlat{{}, {}, {}};

// The cross product is 0 when the scale flattens the shape: axes (2, 0) and (0, 0) give 2 * 0 - 0
// * 0 = 0. A mirrored map gives a negative value and passes.
bool HasArea(const Affine& map) {
    return IsSimulable(map.x) && IsSimulable(map.y) && IsSimulable(map.origin) && Cross(map.x, map.y) != 0.0f;
}

bool AreClose(const Affine& a, const Affine& b) {
    return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) <= kTouchDistance;
}

float SimulableOr(float value, float fallback) {
    return IsSimulable(value) && value >= 0.0f ? value : fallback;
}

}  // namespace

Collider::~Collider() {
    // Not `OnDisable`, which would reach the virtual `FindParts` when the derived part is already
    // gone.
    if (_serial != 0) LeaveWorld();
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) SurfaceChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    const PhysicsMaterial usual;
    // Bad values are replaced one by one: a friction of -1 or NaN becomes the default 0.4, while 0
    // is kept.
    const PhysicsMaterial simulable{SimulableOr(material.density, usual.density),
                                    SimulableOr(material.friction, usual.friction),
                                    SimulableOr(material.bounciness, usual.bounciness)};
    if (std::exchange(_material, simulable) != simulable) SurfaceChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* above = &transform(); above; above = above->parent()) {
        auto* body = above->gameObject().Find<Rigidbody>();
        if (body && body->enabled()) return body;
    }
    return nullptr;
}

Rect Collider::bounds() const {
    if (isLive()) _simulation->Refresh();
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends. If no piece is found it stays
    // so, and the result is a rect without size at the object's position.
    Rect all{Vector2{kFar}, Vector2{-kFar}};
    Enclose(all);
    for (const Collider* part : FindParts()) part->Enclose(all);
    return all.min.x <= all.max.x ? all : Rect::Around(transform().position(), {});
}

void Collider::ShapeChanged() {
    _hasNewShape = true;
    RequestRefresh();
}

void Collider::RequestRefresh() {
    if (_serial != 0) _simulation->RequestRefresh(*this);
}

void Collider::Inject(Container& container) {
    _simulation = &container.Resolve<PhysicsWorld>().simulation();
}

void Collider::OnEnable() {
    // Comes first, since `RequestRefresh` does nothing while the serial is 0.
    _serial = _simulation->NextSerial();
    SurfaceChanged();
}

void Collider::OnDisable() {
    LeaveWorld();
    SurfaceChanged();
}

void Collider::OnTransformChanged() {
    RequestRefresh();
}

void Collider::SurfaceChanged() {
    _needsFixtures = true;
    RequestRefresh();
    if (!_simulation) return;
    for (Collider* part : FindParts()) part->SurfaceChanged();
}

void Collider::Refresh() {
    Rigidbody* rigidbody = attachedRigidbody();
    // An enabled rigidbody without a Box2D body counts as none, so the collider is static until a
    // later refresh finds one.
    if (rigidbody && !rigidbody->_body) rigidbody = nullptr;
    if (!_body || rigidbody != _rigidbody) Attach(rigidbody);
    Collider* owner = &FindOwner();
    if (std::exchange(_owner, owner) != owner) _needsFixtures = true;

    const std::optional<Pose> pose = Pose::Of(rigidbody ? rigidbody->transform() : transform());
    if (pose && !rigidbody) MoveBody(*_body, *pose);
    const bool isPresent = pose && owner->isLive();
    // The map is relative to the body, so a collider that only travels with its rigidbody keeps
    // its map and its pieces.
    RefreshPieces(isPresent ? pose->Localize(transform().localToWorld()) : kFlat);
    if (std::exchange(_needsFixtures, false)) ReplaceFixtures();
}

void Collider::RefreshPieces(const Affine& toBody) {
    // Compares with the map that the pieces were made with, not the last one seen, so small drifts
    // add up until they force new pieces.
    if (!std::exchange(_hasNewShape, false) && AreClose(toBody, _toBody)) return;
    _toBody = toBody;
    _pieces = HasArea(toBody) ? MakePieces(toBody) : std::vector<ConvexPiece>{};
    _needsFixtures = true;
}

void Collider::ReplaceFixtures() {
    DestroyFixtures();
    for (const ConvexPiece& piece : _pieces) _fixtures.push_back(&CreateFixture(*_body, piece, *_owner));
    for (b2Fixture* fixture : _fixtures) WakeAround(*fixture);
}

void Collider::DestroyFixtures() {
    // The newest first, which is where Box2D starts to search its list.
    for (; !_fixtures.empty(); _fixtures.pop_back()) {
        WakeAround(*_fixtures.back());
        _body->DestroyFixture(_fixtures.back());
    }
    _body->SetAwake(true);
    // `ReplaceFixtures` comes through here too, so the rigidbody hears of new fixtures as well as
    // lost ones.
    if (_rigidbody) _rigidbody->RequestRefresh();
}

void Collider::Attach(Rigidbody* rigidbody) {
    Detach();
    _rigidbody = rigidbody;
    _needsFixtures = true;
    AddListeners(gameObject());
    if (rigidbody) {
        _body = rigidbody->_body;
        rigidbody->_colliders.push_back(this);
        // With the rigidbody on the collider's own object, a second call would list each listener
        // twice.
        if (&rigidbody->gameObject() != &gameObject()) AddListeners(rigidbody->gameObject());
    } else {
        const b2BodyDef staticBody;
        _body = _simulation->world().CreateBody(&staticBody);
    }
}

void Collider::Detach() {
    if (!_body) return;
    // Needs `_body` and `_rigidbody`, so it runs before either is let go.
    DestroyFixtures();
    if (_rigidbody) {
        std::erase(_rigidbody->_colliders, this);
    } else {
        _simulation->world().DestroyBody(_body);
    }
    _body = nullptr;
    _rigidbody = nullptr;
    _listeners.clear();
}

void Collider::LeaveWorld() {
    Detach();
    _simulation->CancelRefresh(*this);
    _simulation->pairs().Forget(*this);
    _serial = 0;
}

void Collider::AddListeners(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* hooks = dynamic_cast<ContactListener*>(component.get()))
            _listeners.push_back({component.get(), hooks});
    }
}

void Collider::Enclose(Rect& area) const {
    if (!_body) return;
    const Pose pose = PoseOf(*_body);
    for (const ConvexPiece& piece : _pieces) {
        for (const Vector2 corner : piece.corners()) {
            // Corners are in body space and widened by the radius: one that lands on x = 1 with
            // radius 0.5 covers 0.5 to 1.5.
            area.min = glm::min(area.min, pose.ToWorld(corner) - piece.radius());
            area.max = glm::max(area.max, pose.ToWorld(corner) + piece.radius());
        }
    }
}

}  // namespace inkpaw
