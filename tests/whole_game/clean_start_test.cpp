/*
 * Lets a monkey play at random in one game, visits every level in it, then pays the same visits in
 * new games and compares what is there. World lists the colliders and pictures of the scene, and
 * PayAVisit takes that list once a level is opened, once it is replayed and once the menu is back.
 * ExpectAlike then reports what one list has and the other lacks, so anything that a reused object
 * kept from earlier play shows up as a difference.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/renderer.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/levels.hpp"
#include "support/monkey.hpp"

// Lines, props and characters are pooled, so each of them could carry something over from an earlier use.

namespace inkpaw {
namespace {

constexpr float kTolerance = 0.02f;
constexpr int kFramesOfMischief = 1000;

/// Something in the world that can be seen or touched.
struct Thing {
    std::string what;
    Affine pose;

    bool operator==(const Thing& other) const {
        const auto isNear = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < kTolerance; };
        return what == other.what && isNear(pose.origin, other.pose.origin) && isNear(pose.x, other.pose.x) &&
               isNear(pose.y, other.pose.y);
    }
};

/// What came of opening a level, replaying it, drawing its solution and going home.
struct Visit {
    int level = 0;
    std::vector<Thing> opened;
    std::vector<Thing> replayed;
    bool isWon = false;
    std::vector<Thing> atHome;
};

// These texts are compared exactly, so whatever should count as a difference besides the pose must
// be written into them. Mass is rounded first: 1.001 and 1.004 both read 1.00.
std::string Describe(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return fmt::format("{} {}", collider.gameObject().name, collider.isTrigger() ? "trigger" : "solid") +
           (body ? fmt::format(", type {}, gravity {}, mass {:.2f}, upright {}", static_cast<int>(body->type()),
                               body->gravityScale(), body->mass(), body->freezeRotation())
                 : "");
}

std::vector<Thing> World(const Game& game) {
    std::vector<Thing> things;
    for (const Collider* collider : game.scene().FindAllOfType<Collider>()) {
        // The composite is made of the stroke being drawn, so there is nothing in it.
        if (!collider->isLive() || dynamic_cast<const CompositeCollider*>(collider)) continue;
        things.push_back({Describe(*collider), collider->transform().localToWorld()});
    }
    // Pictures under a canvas belong to the interface and are left out.
    for (const Renderer* renderer : game.scene().FindAllOfType<Renderer>()) {
        if (!renderer->isLive() || renderer->gameObject().FindInParents<Canvas>()) continue;
        things.push_back({renderer->gameObject().name + " picture", renderer->transform().localToWorld()});
    }
    // A donut keeps the angle at which it stopped rolling, which makes no difference to something round.
    for (Thing& thing : things) {
        // With both axes zeroed only the position of a donut is compared.
        if (thing.what.starts_with("Donut")) thing.pose.x = thing.pose.y = {};
    }
    return things;
}

Visit PayAVisit(Game& game, const std::vector<TestLevel>& levels, int index) {
    Visit visit;
    visit.level = index;
    // Set on each visit, so that both games are visited under the same conditions whatever the
    // play before did.
    game.application().isOnline = false;
    game.OpenLevel(index);
    visit.opened = World(game);
    game.ClickWhenReady("replay");
    AwaitCurtain(game);
    visit.replayed = World(game);
    // A level without a hint gets no drawing, and the wait then tells only whether it is won by
    // itself.
    if (const auto& hint = levels.at(static_cast<std::size_t>(index)).hint) DrawShapesOf(*hint, game);
    visit.isWon = game.Reaches(IsWon, 15s);
    // Opened afresh because a won level refuses the pause button, which is the way home.
    game.OpenLevel(index);
    game.ClickWhenReady("pause");
    game.ClickWhenReady("home");
    AwaitCurtain(game);
    visit.atHome = World(game);
    return visit;
}

/// One line for each of `things` that `others` lacks.
std::string Extras(const std::vector<Thing>& things, std::vector<Thing> others) {
    std::string lines;
    for (const Thing& thing : things) {
        if (const auto twin = std::ranges::find(others, thing); twin != others.end()) {
            others.erase(twin);
            continue;
        }
        const auto& [x, y, origin] = thing.pose;
        lines += fmt::format("{} at ({:.2f}, {:.2f}), axes ({:.2f}, {:.2f}) ({:.2f}, {:.2f})\n", thing.what, origin.x,
                             origin.y, x.x, x.y, y.x, y.y);
    }
    return lines;
}

void ExpectAlike(const char* stage, const std::vector<Thing>& seen, const std::vector<Thing>& fresh) {
    // Asked in both directions, since Extras says nothing about things that only the second list
    // has.
    const std::string extra = Extras(seen, fresh);
    const std::string missing = Extras(fresh, seen);
    EXPECT_TRUE(extra.empty() && missing.empty()) << stage << " there is\n" << extra << "in place of\n" << missing;
}

void CompareWithFreshGames(std::uint64_t seed, const std::vector<TestLevel>& levels) {
    const auto count = static_cast<int>(levels.size());
    std::vector<Visit> visits;
    // Outlives the block below, at whose end the monkey and its game are gone. The new games need
    // the same screen for the comparison to be fair.
    Screen screen;
    {
        Monkey monkey{seed, levels, count};
        screen = monkey.game().Get<Screen>();
        monkey.Play(kFramesOfMischief);
        for (int level = 0; level < count; ++level) {
            monkey.game().OpenLevel(level);
            // Plays on in the level just opened, so that its own objects have been used right
            // before the visit.
            monkey.Play(kFramesOfMischief);
            visits.push_back(PayAVisit(monkey.game(), levels, level));
        }
    }
    for (const Visit& visit : visits) {
        SCOPED_TRACE(fmt::format("seed {}, level {}", seed, visit.level));
        // A new game for each visit, so that no level here can follow on another.
        Game game{{.screen = screen, .levels = levels}};
        const Visit fresh = PayAVisit(game, levels, visit.level);
        ExpectAlike("once opened", visit.opened, fresh.opened);
        ExpectAlike("once replayed", visit.replayed, fresh.replayed);
        EXPECT_EQ(visit.isWon, fresh.isWon);
        ExpectAlike("at home", visit.atHome, fresh.atHome);
    }
}

TEST(CleanStart, ALevelPlaysAsInANewGameWhateverWasDoneBefore) {
    CompareWithFreshGames(1, OneLevelOfEachKind());
    CompareWithFreshGames(2, ShippedLevels());
}

}  // namespace
}  // namespace inkpaw
