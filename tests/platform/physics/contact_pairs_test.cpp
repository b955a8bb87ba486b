/*
 * Checks which contact calls reach a Witness, how often and in what order. The tests place things
 * from Playground, run frames and compare the logs, while some change the scene from inside a
 * callback. Contacts are counted per collider, not per convex piece.
 */
#include <stdexcept>

#include "platform/base/faults.hpp"
#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using Contacts = Playground;

TEST_F(Contacts, AShapeOfManyPiecesEntersLandsAndLeavesOnce) {
    const Thing floor = Floor();
    const Thing water = Zone("water", {0, 4}, {10, 1});
    const Thing arch = Shape(kArch, BodyType::Dynamic);
    // The arch is made at the origin and lifted before the first frame, so its starting place
    // leaves no contact in the logs. It then falls through the water, which spans y 3.5 to 4.5,
    // and lands on the floor at 0.
    arch.transform.SetPosition({0, 5});
    RunSeconds(3);
    EXPECT_THAT(arch.witness.log, ElementsAre("enter water", "exit water", "hit floor"));
    EXPECT_THAT(water.witness.log, ElementsAre("enter shape", "exit shape"));
    EXPECT_THAT(floor.witness.log, ElementsAre("hit shape"));
}

TEST_F(Contacts, ATriggerReportsWhateverTheBodyTypesAlsoWhenWhollyInsideAndAsleep) {
    float x = 0;
    for (const BodyType outerType : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        for (const BodyType innerType : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
            for (const bool isOuterTrigger : {false, true}) {
                // Pairs stand 10 apart and the outer boxes are 4 wide, so no pair touches its
                // neighbour.
                x += 10;
                const Thing outer = Box("outer", {x, 0}, {4, 4}, outerType);
                const Thing inner = Ball({x, 0}, 0.2f, innerType);
                outer.collider.SetTrigger(isOuterTrigger);
                inner.collider.SetTrigger(true);
                outer.body().SetGravityScale(0);
                inner.body().SetGravityScale(0);
                RunFrames(60);
                EXPECT_THAT(inner.witness.log, ElementsAre("enter outer")) << "at " << x;
                // One stay comes per frame, the frame of the enter included, and goes on for
                // bodies that lie still.
                EXPECT_EQ(inner.witness.stays, 60);
                EXPECT_EQ(outer.witness.stays, 60);
            }
        }
    }
}

TEST_F(Contacts, TheHollowOfAShapeIsNoOverlap) {
    Shape(kArch, kNoBody);
    // The zone spans x -0.99 to 0.99 and the arch's legs begin at 1, leaving a gap of 0.01 on both
    // sides. A test against the bounds or the convex hull would report an overlap.
    const Thing zone = Zone("zone", {0, 0.5f}, {1.98f, 1});
    RunFrames(2);
    EXPECT_THAT(zone.witness.log, testing::IsEmpty());
}

TEST_F(Contacts, ChangingABodysTypeFiresNothingAndLetsNothingSink) {
    Floor();
    Zone("zone", {0, 0}, {4, 4});
    const Thing base = Box("base", {0, 0.5f});
    const Thing top = Box("top", {0, 1.5f});
    RunSeconds(2);
    // Settling has logged contacts of its own. Clearing them leaves what the type changes cause.
    base.witness.log.clear();
    const float height = top.y();
    for (const BodyType type : {BodyType::Static, BodyType::Dynamic, BodyType::Kinematic, BodyType::Dynamic}) {
        base.body().SetType(type);
        RunFrames(5);
    }
    EXPECT_THAT(base.witness.log, testing::IsEmpty());
    EXPECT_THAT(top.y() - height, testing::AllOf(testing::Gt(-1e-3f), testing::Lt(0.01f)));
}

TEST_F(Contacts, SwitchingOffEndsAPairSilentlyAndSwitchingOnBeginsANewOne) {
    const Thing zone = Zone("zone", {0, 0}, {4, 4});
    const Thing box = Box("box", {0, 0}, {1, 1}, kNoBody);
    RunFrames(1);
    box.collider.SetEnabled(false);
    RunFrames(1);
    box.collider.SetEnabled(true);
    RunFrames(1);
    scene().Destroy(box.object);
    RunFrames(3);
    // Neither switching off nor destroying the box logs an exit, but switching it on again logs a
    // second enter.
    EXPECT_THAT(zone.witness.log, ElementsAre("enter box", "enter box"));
}

TEST_F(Contacts, ACallbackMayChangeAnything) {
    Floor();
    const Thing box = Box("box", {0, 1});
    box.witness.onEnter = [&](Collider& floor) {
        box.body().SetType(BodyType::Static);
        box.transform.SetPosition({0, 7});
        floor.gameObject().SetActive(false);
        Box("newcomer", {0, 3}, {1, 1}, kNoBody);
        // The ray already sees the changes made above: it meets the newcomer at 3 and the box at
        // 7, but not the floor.
        EXPECT_EQ(physics.RaycastAll({0, -2}, {0, 1}, 20).size(), 2U);
        throw std::runtime_error("and fail");
    };
    RunSeconds(2);
    EXPECT_EQ(box.y(), 7.0f);
    // The exception is counted as a fault and the run goes on.
    EXPECT_EQ(Get<Faults>().count(), 1);
}

TEST_F(Contacts, CallsComeInTheOrderOfSwitchingOnAndSkipWhatWentOffMeanwhile) {
    const Thing zone = Zone("zone", {0, 0}, {10, 10});
    const Thing a = Box("a", {-2, 0}, {1, 1}, kNoBody);
    const Thing b = Box("b", {0, 0}, {1, 1}, kNoBody);
    Box("c", {2, 0}, {1, 1}, kNoBody);
    Box("d", {-4, 0}, {1, 1}, kNoBody);
    b.object.SetActive(false);
    b.object.SetActive(true);
    a.object.SetActive(false);
    a.object.SetActive(true);
    // Switching b and then a off and on puts them behind c and d, so the order is c, d, b, a. The
    // first call switches b off, and its own call is then dropped.
    zone.witness.onEnter = [&](Collider&) { b.object.SetActive(false); };
    RunFrames(1);
    EXPECT_THAT(zone.witness.log, ElementsAre("enter c", "enter d", "enter a"));
}

}  // namespace
}  // namespace inkpaw
