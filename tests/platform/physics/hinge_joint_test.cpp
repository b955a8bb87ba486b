/*
 * Pins a bar with a HingeJoint and checks that its left end stays at the anchor while types,
 * triggers, positions and active states change. The fixture builds an unconnected pair, and the
 * tests call SetConnectedBody at different moments, then let gravity pull.
 */
#include "platform/physics/hinge_joint.hpp"

#include "platform/physics/playground.hpp"

namespace inkpaw {
namespace {

/// A level bar whose left end lies on a pin.
class Hinges : public Playground {
protected:
    // The bar's centre starts at (2, 2), so its local point (-1, 0) starts on the anchor at (1,
    // 2).
    Vector2 LeftEnd() const { return bar.transform.localToWorld().Point({-1, 0}); }

    // Members are initialised in this order: pin needs anchor, and hinge needs pin.
    const Vector2 anchor{1, 2};
    const Thing pin = Make("pin", anchor, kNoBody, [](GameObject& object) {
        object.Add<CircleCollider>(0.1f).SetTrigger(true);
        object.Add<HingeJoint>();
    });
    HingeJoint& hinge = pin.object.Get<HingeJoint>();
    const Thing bar = Box("bar", {2, 2}, {2.2f, 0.2f});
};

TEST_F(Hinges, AShapePinnedFromItsCallbackStaysPinnedThroughTypeAndTriggerChanges) {
    bar.collider.SetTrigger(true);
    bar.body().SetGravityScale(0);
    bar.witness.onEnter = [&](Collider&) { hinge.SetConnectedBody(&bar.body()); };
    bar.witness.onStay = [&](Collider&) {
        bar.body().SetType(BodyType::Static);
        bar.body().SetType(BodyType::Dynamic);
    };
    RunSeconds(1);
    // An empty lambda, not an empty std::function, which would throw when the witness calls it.
    bar.witness.onStay = [](Collider&) {};
    bar.body().SetGravityScale(1);
    bar.collider.SetTrigger(false);
    RunSeconds(0.7f);
    // Hanging straight down puts the centre at y = 1, so the bar must have swung nearly all the
    // way.
    EXPECT_LT(bar.y(), 1.1f);
    EXPECT_THAT(LeftEnd(), IsNear(anchor, 0.01f));
    EXPECT_EQ(pin.transform.position(), anchor);
    EXPECT_THAT(bar.witness.log, testing::ElementsAre("enter pin"));
}

TEST_F(Hinges, APinnedBodyThatIsPutElsewhereIsNotFlungBack) {
    bar.body().SetGravityScale(0);
    hinge.SetConnectedBody(&bar.body());
    RunFrames(1);
    bar.transform.SetPosition(anchor);
    bar.transform.SetRotation(RotationZ(40));
    bar.body().SetGravityScale(1);
    RunSeconds(1);
    EXPECT_THAT(bar.transform.position(), IsNear(anchor, 1e-3f));
    // The bar now hangs by its centre, where gravity gives no turning force, so the angle stays at
    // 40.
    EXPECT_NEAR(AngleZ(bar.transform.rotation()), 40, 0.1f);
}

TEST_F(Hinges, OneConnectedWhileOffHoldsLaterAndIsFreedWhenEitherSideGoesOff) {
    pin.object.SetActive(false);
    bar.object.SetActive(false);
    hinge.SetConnectedBody(&bar.body());
    pin.object.SetActive(true);
    bar.object.SetActive(true);
    RunSeconds(2);
    EXPECT_THAT(LeftEnd(), IsNear(anchor, 0.01f));

    bar.object.SetActive(false);
    EXPECT_EQ(hinge.connectedBody(), nullptr);

    bar.object.SetActive(true);
    // Going off cleared the connection, and coming back on does not restore it.
    hinge.SetConnectedBody(&bar.body());
    RunSeconds(2);
    pin.object.SetActive(false);
    EXPECT_EQ(hinge.connectedBody(), nullptr);
    RunSeconds(2);
    EXPECT_LT(bar.y(), -5);
}

}  // namespace
}  // namespace inkpaw
