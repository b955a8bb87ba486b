/*
 * Works out after each step which colliders touch or overlap, and calls their listeners by
 * comparing the result with the last report. `NoteTouch` gathers passing touches in `_found`
 * during the step. `Report` then adds the contacts that still touch, the solid pairs that Box2D no
 * longer lists but that still lie together, and the overlaps of triggers. Both lists must be
 * sorted by key before `ListCalls`, which searches them by halves.
 */
#include "platform/physics/contact_pairs.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include <box2d/box2d.h>

#include "platform/base/faults.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/fixtures.hpp"

namespace inkpaw {
namespace {

/// Box2D holds resting polygons apart by their padding.
constexpr float kRestingGap = 2.0f * b2_polygonRadius;

}  // namespace

void ContactPairs::NoteTouch(b2Contact& contact) {
    _found.push_back(PairOf(*contact.GetFixtureA(), *contact.GetFixtureB()));
}

void ContactPairs::Report() {
    FindCollisions();
    KeepLastingCollisions();
    FindOverlaps();
    // Only the collisions were sorted so far; kept pairs and overlaps have been appended behind
    // them.
    std::ranges::sort(_found, {}, &Pair::key);
    ListCalls();
    // Replaced before any listener runs, so a `Forget` during delivery edits the list that the
    // next report compares with.
    _pairs = _found;
    _found.clear();
    for (const Call& call : _calls) {
        Deliver(call, *call.pair.first, *call.pair.second);
        Deliver(call, *call.pair.second, *call.pair.first);
    }
}

void ContactPairs::Forget(const Collider& collider) {
    std::erase_if(_pairs, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

ContactPairs::Pair ContactPairs::PairOf(b2Fixture& a, b2Fixture& b) {
    Collider* first = &OwnerOf(a);
    Collider* second = &OwnerOf(b);
    // Ordering by serial gives a pair one key whichever fixture comes first: serials 7 and 3 make
    // the key 3, 7 either way.
    if (first->_serial > second->_serial) std::swap(first, second);
    return {{first->_serial, second->_serial, a.IsSensor() || b.IsSensor()}, first, second};
}

bool ContactPairs::IsCurrent(const Pair& pair) {
    // The serials in the key are those from when the pair was found. This reads through both
    // pointers, so both colliders must still exist.
    return pair.first->_serial == pair.key.first && pair.second->_serial == pair.key.second;
}

void ContactPairs::FindCollisions() {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) NoteTouch(*contact);
    }
    std::ranges::sort(_found, {}, &Pair::key);
    const auto isSame = [](const Pair& a, const Pair& b) { return a.key == b.key; };
    // Colliders of several pieces have several contacts, and a touch may be both noted and listed.
    // `std::unique` drops only neighbours, hence the sort before it.
    _found.erase(std::unique(_found.begin(), _found.end(), isSame), _found.end());
}

// Box2D drops its contacts when a body changes its type or a collider its shape, and has none between static bodies.
void ContactPairs::KeepLastingCollisions() {
    // Pairs kept below land behind this mark, unsorted, so the search must stop at it.
    const std::size_t sorted = _found.size();
    for (const Pair& pair : _pairs) {
        if (pair.key.isTrigger || pair.first->isTrigger() || pair.second->isTrigger()) continue;
        if (std::ranges::binary_search(std::span{_found}.first(sorted), pair.key, {}, &Pair::key)) continue;
        // A composite has no fixtures of its own to search from.
        const bool lasts = pair.second->_fixtures.empty() ? StillTouch(*pair.first, *pair.second)
                                                          : StillTouch(*pair.second, *pair.first);
        // Without this, a pair whose contact was dropped would be missing from one report and get
        // a second `OnCollisionEnter` later.
        if (lasts) _found.push_back(pair);
    }
}

bool ContactPairs::StillTouch(const Collider& collider, const Collider& other) {
    return std::ranges::any_of(collider._fixtures, [&](b2Fixture* fixture) {
        FindFixturesNear(*fixture, kRestingGap, _nearby);
        return std::ranges::any_of(
            _nearby, [&](b2Fixture* near) { return &OwnerOf(*near) == &other && Gap(*fixture, *near) <= kRestingGap; });
    });
}

void ContactPairs::FindOverlaps() {
    const std::size_t firstOverlap = _found.size();
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) FindOverlapsOf(*fixture, firstOverlap);
        }
    }
}

void ContactPairs::FindOverlapsOf(b2Fixture& trigger, std::size_t firstOverlap) {
    FindFixturesNear(trigger, kTouchDistance, _nearby);
    for (b2Fixture* other : _nearby) {
        const Pair pair = PairOf(trigger, *other);
        // Pieces on the same body never count as overlapping, which also drops the trigger itself
        // from its own search.
        if (other->GetBody() == trigger.GetBody() || pair.first == pair.second) continue;
        const std::span known = std::span{_found}.subspan(firstOverlap);
        // Two triggers find each other from both sides, and a collider may have many pieces. The
        // overlaps are not sorted yet, so this search is linear.
        if (std::ranges::find(known, pair.key, &Pair::key) != known.end()) continue;
        if (Gap(trigger, *other) <= kTouchDistance) _found.push_back(pair);
    }
}

void ContactPairs::ListCalls() {
    const auto isIn = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
    };
    _calls.clear();
    for (const Pair& pair : _pairs) {
        if (pair.key.isTrigger && !isIn(_found, pair)) _calls.push_back({pair, &ContactListener::OnTriggerExit});
    }
    for (const Pair& pair : _found) {
        if (isIn(_pairs, pair)) continue;
        _calls.push_back(
            {pair, pair.key.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter});
    }
    // A pair found for the first time gets its enter and its first stay in the same report.
    for (const Pair& pair : _found) {
        if (pair.key.isTrigger) _calls.push_back({pair, &ContactListener::OnTriggerStay});
    }
}

// By index, because a listener may move the collider to another body, and so change who listens.
void ContactPairs::Deliver(const Call& call, const Collider& collider, Collider& other) {
    for (std::size_t i = 0; i < collider._listeners.size() && IsCurrent(call.pair); ++i) {
        // Copied, because the hook may change the list that the listener came from.
        const Collider::Listener listener = collider._listeners[i];
        if (listener.component->isLive()) _faults.Guard([&] { (listener.hooks->*call.hook)(other); });
    }
}

}  // namespace inkpaw
