/*
 * Changes a crowd of bodies, colliders and joints at random and checks that two runs with the same
 * seed end alike. Play builds 16 things, then alternates Meddle with a frame. Contact callbacks
 * call Meddle as well, so changes also arrive in the middle of the engine's work.
 */
#include <random>

#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

/// A crowd of things that are changed at random, also from inside their callbacks, and left as they are at the end.
class Crowd : public Playground {
public:
    // Test leaves this pure virtual. The empty body allows a Crowd to be made by hand, twice in
    // one test.
    void TestBody() override {}

    std::vector<std::string> Play(unsigned seed) {
        // Frames and callbacks draw from this one sequence. If a single callback came in a
        // different order, the later draws would go to other changes and the stories would part.
        _random.seed(seed);
        Floor();
        for (int i = 0; i < 16; ++i) AddThing(i);
        for (int frame = 0; frame < 400; ++frame) {
            Meddle();
            RunFrames(1);
        }
        std::vector<std::string> story;
        for (const Thing& thing : _things) {
            story.insert(story.end(), thing.witness.log.begin(), thing.witness.log.end());
            story.push_back(std::to_string(thing.x()) + " " + std::to_string(thing.y()));
        }
        return story;
    }

private:
    void AddThing(int index) {
        _things.push_back(Make(std::to_string(index), AnyPlace(), BodyType::Dynamic, [&](GameObject& object) {
            if (index % 4 == 0) object.Add<PolygonCollider>(0.03f).SetPoints(kArch);
            if (index % 4 == 1) object.Add<CircleCollider>();
            if (index % 4 == 2) object.Add<BoxCollider>().SetUsedByComposite(true);
            if (index % 4 == 3) object.Add<CompositeCollider>();
            object.Add<HingeJoint>();
        }));
        // The callback holds this crowd's address, so the crowd must not be moved or copied while
        // it runs.
        _things.back().witness.onEnter = [this](Collider&) { Meddle(); };
    }

    Vector2 AnyPlace() { return Vector2{_random() % 40, _random() % 40} / 10.0f; }

    void Meddle() {
        // Needs at least one thing. That holds because no frame runs until the crowd is complete.
        const std::size_t index = _random() % _things.size();
        const std::size_t otherIndex = _random() % _things.size();
        const Thing& thing = _things[index];
        const Thing& other = _things[otherIndex];
        const bool mostly = _random() % 4 != 0;
        switch (_random() % 10) {
            case 0: return thing.object.SetActive(mostly);
            case 1: return thing.collider.SetEnabled(mostly);
            case 2: return thing.body().SetEnabled(mostly);
            case 3: return thing.collider.SetTrigger(!mostly);
            case 4: return thing.body().SetType(static_cast<BodyType>(_random() % 3));
            case 5: return thing.body().SetFreezeRotation(!mostly);
            case 6: return thing.transform.SetPosition(AnyPlace());
            case 7: return thing.transform.SetLocalScale({static_cast<float>(_random() % 3) - 1, 1, 0});
            // The width becomes -1, 0 or 1: mirrored, collapsed or plain.
            case 8: return thing.transform.SetParent(otherIndex / 4 == index / 4 + 1 ? &other.transform : nullptr);
            // A parent must come from the next group of four, so no cycle can form: thing 5 may
            // hang under 8 to 11, while 12 to 15 stay without a parent. A box can so end up under
            // a composite.
            default: return thing.object.Get<HingeJoint>().SetConnectedBody(mostly ? &other.body() : nullptr);
        }
    }

    std::mt19937 _random;
    std::vector<Thing> _things;
};

TEST(Simulation, SurvivesAnyMeddlingAndTellsTheSameStoryTwice) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        Crowd first;
        Crowd second;
        ASSERT_EQ(first.Play(seed), second.Play(seed)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace inkpaw
