/*
 * Follows the pulse of a label through three half beats, then stops it in both ways.
 */
#include "core/scaler_game_object.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

TEST(Pulse, BeatsUntilItIsPausedAtRestOrKilledAndHidden) {
    Sandbox sandbox;
    const auto pulse = sandbox.engine.services().Create<_ScalerGameObject>();
    Transform& label = sandbox.scene().Create("label").transform();
    Tween beat = pulse->ScaleGameObject(label);
    // Each step of 0.86 seconds is half a beat, so the scale is read at its peak, at rest and at
    // its peak again.
    for (const float scale : {1.2f, 1.0f, 1.2f}) {
        sandbox.RunSeconds(0.86f);
        EXPECT_NEAR(label.localScale().x, scale, 0.005f);
    }

    pulse->PauseScaleGameObject(beat, label);
    sandbox.RunSeconds(0.3f);
    // Pausing goes back to rest, and the z scale ends at 0.
    EXPECT_EQ(label.localScale(), Vector3(1, 1, 0));

    pulse->KillScaleGameObject(beat, label);
    EXPECT_FALSE(beat.active());
    EXPECT_FALSE(label.gameObject().activeSelf());
}

}  // namespace
}  // namespace inkpaw
