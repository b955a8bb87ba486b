/*
 * Checks the order in which the scene calls component hooks, and how transforms nest. Probe writes
 * each hook into a Journal after the object's name, then calls an optional reaction that may hide,
 * throw or destroy in the middle of it. The tests run whole frames in a Sandbox and compare the
 * journal, clearing it where only the later part matters.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/base/faults.hpp"
#include "platform/base/handle.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Probe : public Component, public Tickable {
public:
    explicit Probe(Journal& journal, std::function<void(Probe&, const std::string&)> react = {})
        : _journal(journal), _react(std::move(react)) {}

    void Tick() override { Note("tick"); }

private:
    void Inject(Container& /*container*/) override { Note("inject"); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }

    void Note(const std::string& hook) {
        // Noted before the reaction runs, so the entry stands even if the reaction throws, and
        // comes ahead of entries that the reaction causes.
        _journal.push_back(gameObject().name + " " + hook);
        if (_react) _react(*this, hook);
    }

    Journal& _journal;
    std::function<void(Probe&, const std::string&)> _react;
};

struct SceneHooks : testing::Test {
    GameObject& Add(const std::string& name, const std::function<void(Probe&, const std::string&)>& react = {}) {
        return sandbox.scene().Instantiate([&](GameObject& object) {
            object.name = name;
            object.Add<Probe>(journal, react);
        });
    }

    // Declared before the sandbox and so destroyed after it: a probe that is torn down with the
    // sandbox can still write here.
    Journal journal;
    Sandbox sandbox;
};

TEST_F(SceneHooks, AnObjectThatHidesItselfWhenCreatedIsNotEnabledAndItsChildrenWait) {
    GameObject& popup = sandbox.scene().Instantiate([&](GameObject& object) {
        object.name = "popup";
        object.Add<Probe>(journal, [](Probe& probe, const std::string& hook) {
            if (hook == "create") probe.gameObject().SetActive(false);
        });
        object.AddChild("child").Add<Probe>(journal);
    });
    sandbox.RunFrames(2);
    // Two frames bring no enable, start or tick, and the child's create is held back because its
    // parent was hidden first.
    EXPECT_THAT(journal, ElementsAre("popup inject", "child inject", "popup create"));

    journal.clear();
    popup.SetActive(true);
    sandbox.RunFrames(1);
    popup.SetActive(false);
    // The popup's create is not repeated. The child's, put off until now, comes right before its
    // enable, and both starts come before the first tick.
    EXPECT_THAT(journal, ElementsAre("popup enable", "child create", "child enable", "popup start", "child start",
                                     "popup tick", "child tick", "popup disable", "child disable"));
}

TEST_F(SceneHooks, AnObjectSwitchedOnInAFrameTicksFromTheNext) {
    // early is added first so that it ticks first, yet its reaction needs late, so it captures
    // this pointer, which is filled in afterwards.
    GameObject* late = nullptr;
    Add("early", [&](Probe&, const std::string& hook) {
        if (hook == "tick" && sandbox.Get<Time>().frame() == 2) late->SetActive(true);
    });
    late = &Add("late");
    sandbox.RunFrames(1);
    late->SetActive(false);
    journal.clear();
    sandbox.RunFrames(2);
    // In frame 2 late is enabled in the middle of the ticks and gets no tick, although it stands
    // after early. It has no start here because it started in frame 1.
    EXPECT_THAT(journal, ElementsAre("early tick", "late enable", "early tick", "late tick"));
}

TEST_F(SceneHooks, AThrowingHookIsCountedAndTheOthersStillRun) {
    Add("bad", [](Probe&, const std::string& hook) {
        if (hook == "tick") throw std::runtime_error("broken");
    });
    Add("good");
    sandbox.RunFrames(1);
    EXPECT_EQ(journal.back(), "good tick");
    EXPECT_EQ(sandbox.Get<Faults>().count(), 1);
}

TEST_F(SceneHooks, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Handle<GameObject> child;
    GameObject& doomed = Add("doomed", [&](Probe& probe, const std::string& hook) {
        if (hook != "tick") return;
        probe.scene().Destroy(probe.gameObject());
        // The child is still there right after Destroy, and is gone only once the frame has ended.
        EXPECT_TRUE(child);
    });
    child = sandbox.scene().Create("child", &doomed.transform());
    sandbox.RunFrames(1);
    EXPECT_EQ(journal.back(), "doomed disable");
    EXPECT_FALSE(child);
    EXPECT_EQ(sandbox.scene().objectCount(), 0u);
    journal.clear();
    sandbox.RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST(Transforms, AChildFollowsAMirroredScaledParentAndCanBePlacedInTheWorld) {
    Sandbox sandbox;
    Transform& parent = sandbox.scene().Create("parent").transform();
    Transform& child = sandbox.scene().Create("child", &parent).transform();
    child.SetLocalPosition({1, 1});
    EXPECT_EQ(child.position(), Vector2(1, 1));
    parent.SetPosition({5, 0});
    parent.SetRotation(RotationEuler({0, 180, 0}));
    parent.SetLocalScale({2, 3, 0});
    // The local (1, 1) is scaled to (2, 3), mirrored to (-2, 3) and moved to (3, 3).
    EXPECT_LT(glm::distance(child.position(), {3, 3}), 1e-5f);

    // With a z scale of 0 the parent's transform has no inverse in three dimensions, so this has
    // to be solved in x and y alone.
    child.SetPosition({-4, 2});
    EXPECT_LT(glm::distance(child.position(), {-4, 2}), 1e-5f);
}

}  // namespace
}  // namespace inkpaw
