/*
 * Checks that tagged objects return to their saved place. Each test puts an object somewhere, lets
 * that place be saved, either at once through RecordPlace or by letting frames run, then moves it
 * away and asks for it back.
 */
#include "core/my_tag_game_object.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

struct SavedPlace : testing::Test {
    GameObject& Add(_TagInGame tag) {
        return sandbox.scene().Instantiate(
            [tag](GameObject& object) { object.Add<_MyTagGameObject>(tag, _TypeCanFill::CantFill); });
    }

    // The object is reached through its interface, and both the position and the turn are spoiled
    // first, so that each has to be restored.
    static void DisturbAndRestore(GameObject& object) {
        object.transform().SetPosition({9, 9});
        object.transform().SetRotation(RotationZ(100));
        object.Get<_ISetInfoable>().SetInfoGameObjectWhenDisableLine();
    }

    Sandbox sandbox;
};

TEST_F(SavedPlace, AnObjectGoesBackToWhereItWasPlacedOrLaterSettled) {
    GameObject& plank = Add(_TagInGame::WoodMap1);
    plank.transform().SetPosition({1, 2});
    _MyTagGameObject::RecordPlace(plank);
    DisturbAndRestore(plank);
    EXPECT_EQ(plank.transform().position(), Vector2(1, 2));

    // No place is recorded by hand from here on: after lying still for a while, the object's new
    // place replaces the old one.
    sandbox.RunFrames(100);
    plank.transform().SetPosition({1, 0});
    plank.transform().SetRotation(RotationZ(30));
    sandbox.RunFrames(100);
    DisturbAndRestore(plank);
    EXPECT_EQ(plank.transform().position(), Vector2(1, 0));
    EXPECT_NEAR(AngleZ(plank.transform().rotation()), 30.0f, 1e-3f);
}

TEST_F(SavedPlace, ACharacterThatFacesLeftStillDoesAfterwards) {
    GameObject& cat = Add(_TagInGame::Cat);
    cat.transform().SetRotation(RotationEuler({0, 180, 0}));
    _MyTagGameObject::RecordPlace(cat);
    DisturbAndRestore(cat);
    // A half turn about y mirrors x, so the local point (1, 1) must come out at (-1, 1). Restoring
    // only the angle about z would lose that.
    EXPECT_LT(glm::distance(cat.transform().localToWorld().Point({1, 1}), {-1, 1}), 1e-4f);
}

TEST_F(SavedPlace, WaterAndTheDuckAreNeverPutBack) {
    for (const _TagInGame tag : {_TagInGame::Water, _TagInGame::Duck}) {
        GameObject& object = Add(tag);
        DisturbAndRestore(object);
        // They stay where the disturbance left them.
        EXPECT_EQ(object.transform().position(), Vector2(9, 9));
    }
}

}  // namespace
}  // namespace inkpaw
