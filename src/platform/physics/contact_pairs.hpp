#pragma once

#include <compare>
#include <cstdint>
#include <vector>

class b2Contact;
class b2Fixture;
class b2World;

namespace inkpaw {

class Collider;
class ContactListener;
class Faults;

/// Knows which colliders touch or overlap, whatever their pieces and body types, and tells their listeners.
class ContactPairs {
public:
    ContactPairs(b2World& world, Faults& faults) : _world(world), _faults(faults) {}

    /// During a step, for a touch that may be over again by the end of it.
    void NoteTouch(b2Contact& contact);
    /// After a step: delivers all exits, then all enters, then all stays, each in the order in which the colliders
    /// were switched on.
    void Report();
    /// Ends the pairs of a collider without telling anyone.
    void Forget(const Collider& collider);

private:
    struct Pair {
        /// What pairs are compared by, since addresses differ from run to run.
        struct Key {
            std::uint64_t first;
            std::uint64_t second;
            bool isTrigger;
            auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): it misreads this
        };

        Key key;
        Collider* first;
        Collider* second;
    };

    using Hook = void (ContactListener::*)(Collider&);

    struct Call {
        Pair pair;
        Hook hook;
    };

    static Pair PairOf(b2Fixture& a, b2Fixture& b);
    static bool IsCurrent(const Pair& pair);

    void FindCollisions();
    void FindOverlaps();
    void FindOverlapsOf(b2Fixture& trigger, std::size_t firstOverlap);
    void KeepLastingCollisions();
    bool StillTouch(const Collider& collider, const Collider& other);
    void ListCalls();
    void Deliver(const Call& call, const Collider& collider, Collider& other);

    b2World& _world;
    Faults& _faults;
    /// As of the last report, sorted.
    std::vector<Pair> _pairs;
    /// These three only keep their memory from step to step.
    std::vector<Pair> _found;
    std::vector<Call> _calls;
    std::vector<b2Fixture*> _nearby;
};

}  // namespace inkpaw
