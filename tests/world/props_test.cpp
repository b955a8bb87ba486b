/*
 * Checks small level and loading-screen parts in a Sandbox, without a whole game. Objects are
 * placed by hand, the part is called directly, and frames are run only where tweens have to move.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_world.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/sandbox.hpp"
#include "world/codition_collider_wood.hpp"
#include "world/level_objects.hpp"
#include "world/loading_props.hpp"
#include "world/placement.hpp"

namespace inkpaw {
namespace {

GameObject& MakeWidget(Sandbox& sandbox, Vector2 position) {
    // The RectTransform is added while the object is being built, so it is there for the Get
    // below.
    GameObject& widget = sandbox.scene().Instantiate([](GameObject& object) { object.Add<RectTransform>(); });
    widget.Get<RectTransform>().SetAnchoredPosition(position);
    return widget;
}

TEST(WoodCondition, FailsOnlyWhenAPlankIsHitFirst) {
    Sandbox sandbox;
    Place(sandbox.scene().Instantiate(BuildGiftBox), Vector2{0.0f, 0.0f});
    Place(sandbox.scene().Instantiate(BuildPlank), Vector2{0.0f, 2.0f});
    const _CoditionColliderWood condition{sandbox.Get<PhysicsWorld>()};
    // Going up from -2, the gift box at 0 comes before the plank at 2, so the plank does not
    // count.
    EXPECT_TRUE(condition.IsSatisfyCodition({0, -2}, {0, 1}, 5.0f));
    EXPECT_FALSE(condition.IsSatisfyCodition({0, 4}, {0, -1}, 5.0f));
    // One unit down from 4 ends at 3, short of the plank, and hitting nothing satisfies the
    // condition.
    EXPECT_TRUE(condition.IsSatisfyCodition({0, 4}, {0, -1}, 1.0f));
}

TEST(LoadingScreen, TheWaterTakesItsShareOfATallScreenAndTheDuckSitsOnIt) {
    Sandbox sandbox;
    auto& water = MakeWidget(sandbox, {10.0f, 0.0f}).Get<RectTransform>();
    GameObject& duck = MakeWidget(sandbox, {-20.0f, 0.0f});
    _WaterInLoading{water, duck}.SetWidthWater(1080.0f, 2400.0f);
    EXPECT_EQ(water.sizeDelta(), Vector2(1080.0f, 1170.0f));
    // Half of the height 1170, while x keeps its 10. The duck goes to the full 1170, the water's
    // surface, and keeps its own x too.
    EXPECT_EQ(water.anchoredPosition(), Vector2(10.0f, 585.0f));
    EXPECT_EQ(duck.Get<RectTransform>().anchoredPosition(), Vector2(-20.0f, 1170.0f));
}

TEST(LoadingScreen, TheDuckRocksOnlyWhileItPlaysAndGoesBackOnAPause) {
    Sandbox sandbox;
    Transform& transform = MakeWidget(sandbox, {5.0f, 7.0f}).transform();
    _DuckInLoading duck{transform, sandbox.Get<Tweens>()};
    duck.SetPosStartDuck();
    sandbox.RunFrames(10);
    EXPECT_EQ(transform.rotation(), kNoRotation);

    duck.Play();
    sandbox.RunFrames(130);
    const Quaternion rocked = transform.rotation();
    EXPECT_NE(rocked, kNoRotation);

    // Moved away by hand, so that only a return by Pause can explain the (5, 7) below.
    transform.SetPosition({});
    duck.Pause();
    sandbox.RunFrames(10);
    // Pause puts back the place but not the angle: the duck stays tilted as it was, and ten more
    // frames do not turn it.
    EXPECT_EQ(transform.rotation(), rocked);
    EXPECT_EQ(transform.position(), Vector2(5.0f, 7.0f));
}

}  // namespace
}  // namespace inkpaw
