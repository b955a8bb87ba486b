/*
 * Builds small object graphs in a Container and checks what its bindings hand out. Resolve and
 * Create lead to the Inject methods of the test types, where Fill sets their pointers. The signal
 * test stands apart. The pool test joins a container to a Sandbox, whose frames drive the motors
 * of the toys that are out.
 */
#include <gmock/gmock.h>

#include "platform/inject/factory.hpp"
#include "platform/inject/object_factory.hpp"
#include "platform/inject/signal_bus.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

struct Egg;

struct Hen {
    void Inject(Container& container) { container.Fill(egg); }
    Egg* egg = nullptr;
};

struct Food {
    int calories = 80;
};

struct Round {
    int radius = 2;
};

// Food is the second base, so an Egg and its Food part have different addresses. An alias must
// convert the pointer: reading the Egg's start as Food would find radius 2 in place of 80
// calories.
struct Egg : Round, Food {
    void Inject(Container& container) { container.Fill(hen); }
    Hen* hen = nullptr;
};

template <int>
struct Farm {
    void Inject(Container& container) { container.Fill(eggs); }
    FactoryOf<Egg>* eggs = nullptr;
};

enum class Meal { Breakfast, Lunch };

TEST(Containers, ServicesMayReferToEachOtherAndAliasesShareOneInstance) {
    Container container;
    container.BindSingle<Hen>();
    container.BindSingle<Egg>();
    container.BindAlias<Food, Egg>();
    container.BindSingleWithId<Food, Egg>(Meal::Lunch);

    Hen& hen = container.Resolve<Hen>();
    EXPECT_EQ(hen.egg->hen, &hen);
    EXPECT_EQ(&container.Resolve<Food>(), hen.egg);
    // The binding with an id makes an Egg of its own, apart from the one that the plain alias
    // shares.
    EXPECT_NE(&container.Resolve<Food>(Meal::Lunch), hen.egg);
    EXPECT_EQ(container.Resolve<Food>(Meal::Lunch).calories, 80);
    EXPECT_THAT([&] { container.Resolve<Food>(Meal::Breakfast); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Food")));
    EXPECT_THROW(container.BindSingle<Hen>(), std::logic_error);
}

TEST(Containers, AFactoryBoundForOneConsumerIsRefusedToOthers) {
    Container container;
    container.BindSingle<Hen>();
    container.BindSingle<Egg>();
    container.BindSingleFor<FactoryOf<Egg>, Farm<1>>();

    const auto egg = container.Create<Farm<1>>()->eggs->Create();
    // The created egg is new, yet its hen is the container's single one.
    EXPECT_EQ(egg->hen, &container.Resolve<Hen>());
    EXPECT_NE(egg.get(), &container.Resolve<Egg>());
    EXPECT_THROW(container.Create<Farm<2>>(), std::logic_error);
}

TEST(Signals, ReachSubscribersOnceDeclared) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire<Food>(), std::logic_error);
    int heard = 0;
    bus.Declare<Food>();
    bus.Subscribe<Food>([&] { ++heard; });
    bus.Fire<Food>();
    EXPECT_EQ(heard, 1);
}

struct Motor : Initializable, Tickable {
    void Initialize() override { turns = 0; }
    void Tick() override { ++turns; }
    // A skipped Initialize would show: two ticks would leave -98 instead of 2.
    int turns = -100;
};

struct Toy : Component {
    void Inject(Container& container) override { container.Fill(motor); }
    void OnSpawned(MemoryPool<Toy>& /*pool*/) { isOut = true; }
    void OnDespawned() { isOut = false; }
    Motor* motor = nullptr;
    bool isOut = false;
};

TEST(Pools, EachItemHasItsOwnServicesWhichTickOnlyWhileItIsOut) {
    Sandbox sandbox;
    const auto install = [](Container& container, GameObject& object) {
        container.BindInstance<Toy>(object.Get<Toy>());
        container.BindSingle<Motor>();
    };
    Container container{&sandbox.engine.services()};
    container.BindSingle<MemoryPool<Toy>>(ObjectRecipe{[](GameObject& object) { object.Add<Toy>(); }, install, "Toys"},
                                          1);
    container.Initialize();
    auto& pool = container.Resolve<MemoryPool<Toy>>();

    Toy& first = pool.Spawn();
    Toy& second = pool.Spawn();
    sandbox.RunFrames(2);
    pool.Despawn(first);
    sandbox.RunFrames(3);

    // The first toy was out for 2 frames, the second for 2 + 3 = 5.
    EXPECT_EQ(first.motor->turns, 2);
    EXPECT_EQ(second.motor->turns, 5);
    EXPECT_FALSE(first.isOut);
    // Spawning again reuses the returned toy, so "Toys" still has two children.
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_EQ(sandbox.scene().Find("Toys")->transform().children().size(), 2u);
}

}  // namespace
}  // namespace inkpaw
