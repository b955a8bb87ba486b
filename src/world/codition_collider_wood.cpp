/*
 * Casts a ray and judges by the first entry alone: a plank further down the list does not count,
 * and no hit passes.
 */
#include "world/codition_collider_wood.hpp"

#include "core/tags.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"

namespace inkpaw {

bool _CoditionColliderWood::IsSatisfyCodition(Vector2 posStart, Vector2 direction, float distance) const {
    const std::vector<RaycastHit> hits = _physics.RaycastAll(posStart, direction, distance);
    return hits.empty() || !HasTag(hits.front().collider->gameObject(), _TagInGame::WoodMap1);
}

}  // namespace inkpaw
