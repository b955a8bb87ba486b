/*
 * Checks that animations move bones, change attachments and blend, and that bad names and files
 * are reported. Each test gets the small arm skeleton below, written to a temporary file and
 * loaded from there. The hand stands 1 world unit from the arm's origin, so its place on that
 * circle shows how far the arm has turned.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/skeleton/bone_follower.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

// An x of 100 is 1 in the world. The raise animation turns the arm evenly by 90 degrees in one
// second and shows the coin from 0.25 on.
constexpr const char* kArm = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "held", "bone": "hand", "attachments": {"coin": {"picture": "ui/coin"}}}],
  "animations": {
    "rest": {"duration": 1},
    "raise": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 90]]}},
              "slots": {"held": {"attachment": [[0.25, "coin"]]}}}}})";

struct Skeletons : testing::Test {
    SkeletonData Load(const std::string& text) {
        std::ofstream{folder.path() / "arm.json"} << text;
        return SkeletonData::Load(folder.path() / "arm.json", sandbox.assets);
    }

    float HandDistanceFrom(Vector2 point) const { return glm::distance(arm.BoneWorldPosition("hand"), point); }

    // The order of these members matters: Load needs the folder and the sandbox's assets, and arm
    // needs data.
    TempDir folder;
    Sandbox sandbox;
    SkeletonData data = Load(kArm);
    SkeletonAnimation& arm = sandbox.scene()
                                 .Instantiate([this](GameObject& object) { object.Add<SkeletonAnimation>(&data); })
                                 .Get<SkeletonAnimation>();
};

TEST_F(Skeletons, AnAnimationLoopsOrHoldsItsEndAndBlendsIntoTheNext) {
    arm.SetAnimation("raise");
    EXPECT_EQ(arm.attachment("held"), "");
    sandbox.RunSeconds(1.5f);
    // After 1.5 seconds the loop is halfway through its second round, at 45 degrees.
    EXPECT_LT(HandDistanceFrom({0.7071f, 0.7071f}), 1e-3f);
    EXPECT_EQ(arm.attachment("held"), "coin");

    arm.loop = false;
    arm.SetAnimation("raise");
    sandbox.RunSeconds(1.5f);
    EXPECT_LT(HandDistanceFrom({0, 1}), 1e-3f);

    arm.SetAnimation("rest");
    sandbox.RunFrames(1);
    // After one frame the blend has barely moved the hand from where raise held it, while the
    // attachment changes at once.
    EXPECT_LT(HandDistanceFrom({0, 1}), 0.2f);
    EXPECT_EQ(arm.attachment("held"), "");
    sandbox.RunSeconds(0.5f);
    EXPECT_LT(HandDistanceFrom({1, 0}), 1e-3f);
}

TEST_F(Skeletons, AFollowerSnapsToItsBoneWhenEnabled) {
    auto& follower =
        sandbox.scene().Instantiate([this](GameObject& object) { object.Add<BoneFollower>(arm); }).Get<BoneFollower>();
    follower.SetEnabled(false);
    follower.SetBone("hand");
    arm.transform().SetPosition({2, 3});
    follower.SetEnabled(true);
    // This is the arm's (2, 3) plus the hand's (1, 0), reached without running a frame.
    EXPECT_EQ(follower.transform().position(), Vector2(3, 3));
}

TEST_F(Skeletons, UnknownNamesAndDamagedFilesAreErrors) {
    EXPECT_THROW(arm.SetAnimation("wave"), std::runtime_error);
    EXPECT_THROW(arm.SetAttachment("head", "coin"), std::runtime_error);
    EXPECT_THROW(arm.SetAttachment("held", "hat"), std::runtime_error);
    for (const char* text : {"{", R"({"bones": [{"name": "a", "parent": "b"}], "slots": [], "animations": {}})"}) {
        // Broken JSON and an unknown parent bone both have to give an error that names the file.
        EXPECT_THAT([&] { Load(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("arm.json")));
    }
}

}  // namespace
}  // namespace inkpaw
