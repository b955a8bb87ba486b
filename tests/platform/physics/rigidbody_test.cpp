/*
 * Checks how a Rigidbody moves, weighs, sleeps and wakes, and how it follows changes to its
 * transform and colliders. The tests set up things through Playground, run a stretch of time and
 * compare places, velocities or masses with values worked out by hand. Several write to a body
 * while it is asleep, off or damaged, then check that the simulation takes the change up.
 */
#include <limits>
#include <numbers>

#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

using Bodies = Playground;

TEST_F(Bodies, OneWithoutCollidersWeighsOneAndFalls) {
    GameObject& object = scene().Instantiate([](GameObject& bare) { bare.Add<Rigidbody>(); });
    auto& body = object.Get<Rigidbody>();
    EXPECT_EQ(body.mass(), 1.0f);
    // The force acts for one step of 1/60 second: 60 / 60 gives the mass of 1 a speed of 1. Were
    // it kept for the whole second, the speed would be 60.
    body.AddForce({60, 0});
    RunSeconds(1);
    EXPECT_THAT(body.velocity(), IsNear(Vector2(1, -9.81f), 1e-3f));
}

TEST_F(Bodies, MassFollowsScaleAndDensityAndCountsTriggers) {
    const Thing ball = Ball({3, 1}, 0.5f);
    ball.transform.SetLocalScale({-2, 2, 0});
    ball.collider.SetMaterial({.density = 3});
    ball.collider.SetTrigger(true);
    // A scale of -2 doubles the radius to 1, its sign being ignored. The area is pi and the
    // density 3, so the mass is 3 pi.
    EXPECT_NEAR(ball.body().mass(), 3 * std::numbers::pi, 1e-4);
    ball.collider.SetEnabled(false);
    // With its one collider off, the body weighs 1 again, like one that never had any.
    EXPECT_EQ(ball.body().mass(), 1.0f);
}

TEST_F(Bodies, OneThatFloatedUntilItSleptDropsWhenGravityReturns) {
    const Thing box = Box("box", {0, 0});
    box.body().SetGravityScale(0);
    RunSeconds(0.68f);
    EXPECT_EQ(box.y(), 0.0f);
    // This write has to wake the body, or it would keep floating at 0.
    box.body().SetGravityScale(1);
    RunSeconds(1);
    EXPECT_LT(box.y(), -4);
}

TEST_F(Bodies, ASleeperFallsHoweverItsSupportIsTakenAway) {
    const std::vector<std::function<void(const Thing&)>> ways{
        [](const Thing& shelf) { shelf.object.SetActive(false); },
        [](const Thing& shelf) { shelf.collider.SetEnabled(false); },
        [](const Thing& shelf) { shelf.collider.SetTrigger(true); },
        [](const Thing& shelf) { shelf.body().SetType(BodyType::Dynamic); },
        [](const Thing& shelf) {
            shelf.transform.SetPosition({0, 50});
        },
        [](const Thing& shelf) {
            shelf.transform.SetLocalScale({0, 0, 0});
        },
        [&](const Thing& shelf) { scene().Destroy(shelf.object); },
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        // Shelves are 2 wide and stand 5 apart, so every box has its own support.
        const float x = 5.0f * static_cast<float>(way);
        const Thing shelf = Box("shelf", {x, -0.5f}, {2, 1}, BodyType::Static);
        const Thing box = Box("box", {x, 0.5f});
        RunSeconds(2);
        // Makes sure that the box really rested on the shelf, whose top is at 0. Otherwise the
        // fall below would prove nothing about losing support.
        ASSERT_NEAR(box.y(), 0.5f, 0.02f);
        ways[way](shelf);
        RunSeconds(1);
        EXPECT_LT(box.y(), -3) << "way " << way;
    }
}

TEST_F(Bodies, WritingWhatIsAlreadySoLetsABodyFallAsleep) {
    const Thing box = Box("box", {1, 2});
    box.transform.SetRotation(RotationZ(30));
    box.body().SetGravityScale(0);
    box.body().SetVelocity({0.005f, 0});
    // Each write repeats the present value and so must not count as a change. If one woke the body
    // every frame, it would keep drifting at 0.005 and never reach a velocity of exactly 0.
    for (int frame = 0; frame < 60; ++frame) {
        box.transform.SetPosition(box.transform.position());
        box.transform.SetRotation(box.transform.rotation());
        box.body().SetType(BodyType::Dynamic);
        box.body().SetGravityScale(0);
        box.collider.SetTrigger(false);
        RunFrames(1);
    }
    EXPECT_EQ(box.body().velocity().x, 0.0f);
}

TEST_F(Bodies, GoingStaticOrOffDropsVelocityAndWhatIsSetWhileOffHolds) {
    const Thing box = Box("box", {0, 0});
    RunSeconds(1);
    box.body().SetType(BodyType::Static);
    box.body().SetType(BodyType::Dynamic);
    // The velocity gathered in the first second is gone, not kept for the return to dynamic.
    EXPECT_EQ(box.body().velocity().y, 0.0f);

    RunSeconds(1);
    box.object.SetActive(false);
    EXPECT_EQ(box.body().velocity().y, 0.0f);
    box.transform.SetPosition({0, 3});
    box.body().SetGravityScale(0);
    box.body().SetVelocity({2, 0});
    box.object.SetActive(true);
    RunSeconds(1);
    // What was set while the box was off applies once it is on: from (0, 3) at speed 2 without
    // gravity, one second leads to (2, 3).
    EXPECT_THAT(box.transform.position(), IsNear(Vector2(2, 3), 1e-3f));
}

TEST_F(Bodies, AMirroredOneTurnsWithItsColliderAndStaysMirrored) {
    // Within the plane, a half turn about the y axis mirrors just like a scale of -1. Both are
    // tried on the object itself and on its parent.
    const std::vector<std::function<void(Transform&)>> mirrors{
        [](Transform& own) {
            own.SetLocalScale({-1, 1, 0});
        },
        [](Transform& own) {
            own.SetLocalRotation(RotationEuler({0, 180, 0}));
        },
        [](Transform& own) {
            own.parent()->SetLocalScale({-1, 1, 1});
        },
        [](Transform& own) {
            own.parent()->SetLocalRotation(RotationEuler({0, 180, 0}));
        },
    };
    for (const auto& mirror : mirrors) {
        const Thing box = Shape({{1.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 0.5f}, {1.5f, 0.5f}}, BodyType::Kinematic);
        box.transform.SetParent(&scene().Create("parent").transform());
        mirror(box.transform);
        EXPECT_THAT(box.collider.bounds().centre(), IsNear(Vector2(-2, 0), 1e-4f));
        box.body().SetAngularVelocity(90);
        RunSeconds(1);
        // The outline lies around (2, 0), mirrored around (-2, 0). A quarter turn anticlockwise
        // takes that to (0, -2).
        EXPECT_THAT(box.collider.bounds().centre(), IsNear(Vector2(0, -2), 1e-3f));
        // Local (2, 1) is mirrored to (-2, 1) and then turned to (-1, -2). Losing the mirroring
        // would change the result.
        EXPECT_THAT(box.transform.localToWorld().Point({2, 1}), IsNear(Vector2(-1, -2), 1e-3f));
    }
}

TEST_F(Bodies, AChildColliderRidesAlongAndAChildBodyKeepsItsOwnPlace) {
    const Thing parent = Box("parent", {0, 0});
    const Thing rider = Box("rider", {2, 0}, {1, 1}, kNoBody, &parent.transform);
    const Thing hoverer = Box("hoverer", {-3, 0}, {1, 1}, BodyType::Dynamic, &parent.transform);
    hoverer.body().SetGravityScale(0);
    RunSeconds(1);
    // The rider has no body of its own, so its area of 1 counts towards the parent's. The hoverer
    // has one and does not.
    EXPECT_NEAR(parent.body().mass(), 2, 1e-4);
    EXPECT_LT(rider.collider.bounds().max.y, -4);
    EXPECT_THAT(hoverer.transform.position(), IsNear(Vector2(-3, 0), 1e-3f));
}

TEST_F(Bodies, AFastThinShapeDoesNotPassThroughALoosePlank) {
    Box("left post", {-2, -0.55f}, {0.5f, 1}, kNoBody);
    Box("right post", {2, -0.55f}, {0.5f, 1}, kNoBody);
    // The posts end at -0.05 and the plank's underside is at -0.03, so it drops a little and rests
    // on them, free to move.
    const Thing plank = Box("plank", {0, 0}, {5, 0.06f});
    // From 20 up the stick arrives at almost 20 units a second, or 0.33 per step. That is over
    // five times the plank's thickness, so checking positions step by step could miss it.
    for (const float height : {6.0f, 7.1f, 8.2f, 9.3f, 20.0f}) {
        const Thing stick = Box("stick", {0, height}, {0.5f, 0.06f});
        RunSeconds(3);
        EXPECT_GT(stick.y(), plank.y()) << "from " << height;
        stick.object.SetActive(false);
    }
}

TEST_F(Bodies, DamagedNumbersTakeABodyOutOfPlayUntilTheyAreMended) {
    Floor();
    const Thing box = Box("box", {0, 2});
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        box.body().SetVelocity({bad, 0});
        box.body().AddTorque(bad);
        box.body().SetGravityScale(bad);
        box.transform.SetLocalScale({bad, 1, 1});
        // Frames run after each group of writes, so the simulation meets the damaged scale first
        // and the damaged rotation and position later.
        RunFrames(2);
        box.transform.SetLocalRotation({bad, 0, 0, bad});
        box.transform.SetPosition({bad, bad});
        RunFrames(2);
        EXPECT_THAT(physics.RaycastAll({bad, 0}, {0, 1}, bad), testing::IsEmpty());

        // Mending the transform is enough. Velocity and gravity scale are not written again, yet
        // the box must fall and land with its centre at 0.5.
        box.transform.SetLocalScale({1, 1, 1});
        box.transform.SetLocalRotation(kNoRotation);
        box.transform.SetPosition({0, 2});
        RunSeconds(2);
        EXPECT_THAT(box.transform.position(), IsNear(Vector2(0, 0.5f), 0.03f));
    }
}

}  // namespace
}  // namespace inkpaw
