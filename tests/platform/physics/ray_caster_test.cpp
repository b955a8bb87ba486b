/*
 * Casts rays at things placed by Playground and checks which colliders are reported, at what
 * distance and in what order. Most tests query without running a frame, so dynamic boxes have not
 * yet fallen and new colliders must be visible at once.
 */
#include <array>

#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(Hit, name, distance, "") {
    *result_listener << "which is " << arg.collider->gameObject().name << " at " << arg.distance;
    return arg.collider->gameObject().name == name && std::abs(arg.distance - distance) < 1e-3f;
}

using Rays = Playground;

TEST_F(Rays, HitEachColliderOnceNearestFirst) {
    Zone("zone", {4, 0.5f}, {1, 1});
    Shape(kArch, kNoBody);
    Box("unseen", {-3, 0.5f}).object.layer = kIgnoreRaycastLayer;
    Make("edge", {-4, 0}, kNoBody, [](GameObject& object) {
        // The repeated first point makes a piece without length, which must not disturb the hit on
        // the other piece.
        object.Add<EdgeCollider>().SetPoints(std::array<Vector2, 3>{{{0, 0}, {0, 0}, {0, 1}}});
    });
    // The direction's length of 7 does not scale the distances: from x = -5 the edge at -4 is 1
    // away. The ray crosses both legs of the arch but reports it once.
    EXPECT_THAT(physics.RaycastAll({-5, 0.5f}, {7, 0}, 20),
                ElementsAre(Hit("edge", 1.0f), Hit("shape", 3.5f), Hit("zone", 8.5f)));

    std::array<RaycastHit, 2> nearest;
    // This mask includes the layer skipped above. Four colliders lie on the ray, but the array has
    // room for the nearest two.
    EXPECT_EQ(physics.Raycast({-5, 0.5f}, {1, 0}, 20, ~LayerMask{}, nearest), 2);
    EXPECT_THAT(nearest, ElementsAre(Hit("edge", 1.0f), Hit("unseen", 1.5f)));
    EXPECT_THAT(nearest[1].point, IsNear(Vector2(-3.5f, 0.5f), 1e-4f));
}

TEST_F(Rays, CountWhatHoldsTheStartOrJustTouchesTheEnd) {
    Box("box", {0, 0});
    Ball({3, 0}, 0.5f);
    EXPECT_THAT(physics.RaycastAll({0, 0}, {1, 0}, 2.5f), ElementsAre(Hit("box", 0.0f), Hit("ball", 2.5f)));
    EXPECT_THAT(physics.RaycastAll({2.5f, 0}, {-1, 0}, 2), ElementsAre(Hit("ball", 0.0f), Hit("box", 2.0f)));
    EXPECT_THAT(physics.RaycastAll({0.5f, 0}, {1, 0}, 1), ElementsAre(Hit("box", 0.0f)));
    // The ray runs from 0.502 to 2.498, which leaves 0.002 to the box and to the ball.
    EXPECT_THAT(physics.RaycastAll({0.502f, 0}, {1, 0}, 1.996f), IsEmpty());
}

TEST_F(Rays, OneWithoutLengthOrDirectionTestsItsStart) {
    Box("box", {0, 0});
    EXPECT_THAT(physics.RaycastAll({0, 0}, {1, 0}, 0), ElementsAre(Hit("box", 0.0f)));
    EXPECT_THAT(physics.RaycastAll({0, 0}, {0, 0}, 5), ElementsAre(Hit("box", 0.0f)));
    EXPECT_THAT(physics.RaycastAll({-1, 0}, {1, 0}, 0), IsEmpty());
}

TEST_F(Rays, AGrowingCompositeIsOneHitFromItsVeryEnd) {
    const Thing stroke = Make("stroke", {}, kNoBody, [](GameObject& object) { object.Add<CompositeCollider>(); });
    const auto spiral = [](int index) {
        const float angle = 0.05f * static_cast<float>(index);
        // One turn adds about 0.25 to the radius, well over the stroke's thickness of 0.03, so
        // neighbouring turns stay apart.
        return (1 + 0.04f * angle) * Vector2{std::cos(angle), std::sin(angle)};
    };
    constexpr int kSegments = 2000;
    for (int i = 1; i <= kSegments; ++i) {
        const Vector2 along = spiral(i) - spiral(i - 1);
        const Thing part =
            Box("part", spiral(i) - along / 2.0f, {glm::length(along), 0.03f}, kNoBody, &stroke.transform);
        part.transform.SetRotation(RotationZ(glm::degrees(std::atan2(along.y, along.x))));
        part.object.Get<BoxCollider>().SetUsedByComposite(true);
        // The ray starts on the new segment's end and points outwards. It must find the part just
        // added, under the name of the composite.
        ASSERT_THAT(physics.RaycastAll(spiral(i), along, 0.1f), ElementsAre(Hit("stroke", 0.0f))) << "segment " << i;
    }
    EXPECT_EQ(physics.RaycastAll({0, 0}, {1, 1}, 10).size(), 1U);

    stroke.transform.GetChild(kSegments - 1).gameObject().SetActive(false);
    // The segment before ends about 0.25 away, so nothing else covers this point.
    EXPECT_THAT(physics.RaycastAll(spiral(kSegments), {}, 0), IsEmpty());
    stroke.collider.SetEnabled(false);
    EXPECT_THAT(physics.RaycastAll({0, 0}, {1, 1}, 10), IsEmpty());
}

}  // namespace
}  // namespace inkpaw
