/*
 * Gathers the fixtures in a box around the ray, measures how far along the ray each one lies, and
 * merges them into one nearest hit per collider. A ray without direction or distance becomes a
 * test of the origin alone. The vectors are members that every cast reuses.
 */
#include "platform/physics/ray_caster.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/fixtures.hpp"

namespace inkpaw {
namespace {

constexpr float kLongestRay = 1e4f;

bool IsOnLayers(const Collider& collider, LayerMask layers) {
    const int layer = collider.gameObject().layer;
    // The range is checked first, because shifting by a negative count or by the full width of the
    // mask is undefined.
    return layer >= 0 && layer < std::numeric_limits<LayerMask>::digits && ((layers >> layer) & 1U) != 0;
}

/// How much of the way from `from` to `to` lies before the fixture.
std::optional<float> ShareBefore(const b2Fixture& fixture, Vector2 from, Vector2 to) {
    // Box2D's ray cast reports nothing for a ray that starts inside a shape, so the start is
    // tested on its own.
    if (Gap(fixture, from) <= kTouchDistance) return 0.0f;
    b2RayCastOutput output;
    if (from != to && fixture.RayCast(&output, {ToBox2D(from), ToBox2D(to), 1.0f}, 0)) return output.fraction;
    // Catches a ray that stops just short of the edge but within touching distance.
    if (Gap(fixture, to) <= kTouchDistance) return 1.0f;
    return std::nullopt;
}

}  // namespace

std::span<const RaycastHit> RayCaster::Cast(Vector2 origin, Vector2 direction, float distance, LayerMask layers) {
    _hits.clear();
    const bool hasLength = glm::length(direction) > 0.0f && distance > 0.0f;
    const float length = hasLength ? std::min(distance, kLongestRay) : 0.0f;
    const Vector2 end = hasLength ? origin + glm::normalize(direction) * length : origin;
    if (!ToBox2D(end).IsValid()) return _hits;

    FindFixtures(_world, {glm::min(origin, end) - kTouchDistance, glm::max(origin, end) + kTouchDistance}, _candidates);
    for (b2Fixture* fixture : _candidates) {
        Collider& collider = OwnerOf(*fixture);
        if (!IsOnLayers(collider, layers)) continue;
        if (const std::optional<float> share = ShareBefore(*fixture, origin, end)) {
            // On a ray of length 8, a share of 0.25 is a hit at distance 2.
            KeepNearest({&collider, glm::mix(origin, end, *share), length * *share});
        }
    }
    // Serials settle equal distances, so the order does not depend on how Box2D lists the
    // fixtures.
    std::ranges::sort(_hits, {}, [](const RaycastHit& hit) { return std::pair{hit.distance, hit.collider->_serial}; });
    return _hits;
}

// A collider can have several fixtures, and only its nearest hit may stay.
void RayCaster::KeepNearest(const RaycastHit& hit) {
    const auto earlier = std::ranges::find(_hits, hit.collider, &RaycastHit::collider);
    if (earlier == _hits.end()) {
        _hits.push_back(hit);
    } else if (hit.distance < earlier->distance) {
        *earlier = hit;
    }
}

}  // namespace inkpaw
