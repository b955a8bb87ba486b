/*
 * Plays the whole game for a long time and checks two things about the run: that it can be
 * repeated frame for frame, and that its counts level off. The first test reduces each frame to a
 * hash and compares the hash lists of separate monkey runs. The second plays the same levels round
 * after round and compares the peak counts of an early round with those of the last. Both depend
 * on state being reset per run: a new monkey for each list, a new game for each way of leaving a
 * level.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/action_replay.hpp"
#include "core/event_function_game_controller.hpp"
#include "drawing/line_view.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "support/monkey.hpp"
#include "ui/popup_controller.hpp"

namespace inkpaw {
namespace {

// Copies the memory of each value, in argument order, so it suits plain values without pointers or
// padding. A pointer would differ from run to run even where the play is the same.
template <class... Plain>
void Append(std::string& bytes, const Plain&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// Of where everything that is on stands, what was heard, and the player's state, to the last bit.
std::size_t Digest(Game& game) {
    std::string bytes = game.Ad();
    Append(bytes, game.PlayState(), game.SceneKind(), game.Level(), game.MaxLevel(), game.Coins(), game.Shapes());
    for (const Component* component : game.scene().FindAllOfType<Component>()) {
        bytes += component->gameObject().name;
        Append(bytes, component->transform().localToWorld());
    }
    // The exchange empties the list as it reads it, so a frame's digest holds just the sounds
    // since the last digest.
    for (const auto& sound : std::exchange(game.audio().played, {})) bytes += sound.clip;
    return std::hash<std::string>{}(bytes);
}

std::vector<std::size_t> DigestsOfEveryFrame(std::uint64_t seed) {
    std::vector<std::size_t> digests;
    Monkey monkey{seed, SmallLevelCatalog()};
    monkey.afterFrame = [&digests](Game& game) { digests.push_back(Digest(game)); };
    monkey.Play(10'000);
    return digests;
}

TEST(LongPlay, TheSameSeedAndInputGiveTheSameRun) {
    const std::vector<std::size_t> first = DigestsOfEveryFrame(7);
    // Another run in between leaves the heap, and whatever is static, in another state.
    EXPECT_NE(DigestsOfEveryFrame(8), first);
    const std::vector<std::size_t> second = DigestsOfEveryFrame(7);
    // Compared inside EXPECT_TRUE so that a failure reports the first differing frame and not two
    // lists of thousands of hashes.
    EXPECT_TRUE(first == second) << "they part at frame " << std::ranges::mismatch(first, second).in1 - first.begin();
}

using Census = std::map<std::string, std::size_t>;

/// Raises each count in `peaks` to what the game holds now.
void TakeCensus(Game& game, Census& peaks) {
    auto& popups = game.Get<_PopupController>();
    const Census now{
        {"objects", game.scene().objectCount()},
        {"bodies", game.Get<PhysicsWorld>().bodyCount()},
        {"routines", game.Get<Scheduler>().count()},
        {"streams", game.Get<FrameStreams>().count()},
        {"tweens", game.Get<Tweens>().count()},
        {"per-frame calls", game.Get<_EventFunctionGameController>().slotCount()},
        {"replay subscribers", game.Get<_ActionReplay>().count()},
        {"line-clearing subscribers", game.Get<_LineView>().EventDisableLineEvent().size()},
        {"line-body subscribers", popups.setBodyTypeLineEvent().size()},
        {"win subscribers", popups.resetOnClickHintEvent().size()},
    };
    for (const auto& [name, count] : now) peaks[name] = std::max(peaks[name], count);
}

/// Opens every level, draws, replays and wins it where that can be done.
Census PlayARound(Game& game, const std::vector<TestLevel>& levels) {
    Census peaks;
    for (int index = 0; const TestLevel& level : levels) {
        game.OpenLevel(index++);
        game.DrawLoop({-2.0f, 3.0f}, 0.3f);
        game.ClickWhenReady("replay");
        AwaitCurtain(game);
        TakeCensus(game, peaks);
        if (!level.hint) continue;
        DrawShapesOf(*level.hint, game);
        game.RunUntil([](Game& now) { return !now.Popups().empty(); });
        TakeCensus(game, peaks);
    }
    return peaks;
}

TEST(LongPlay, NothingKeepsGrowingOverFiveHundredLoadsAndReplays) {
    constexpr int kLoads = 500;
    constexpr int kRoundsToSettle = 3;
    const std::vector<TestLevel> levels = OneLevelOfEachKind();
    // Going home empties some lists, which would hide their growth.
    for (const bool goesHome : {false, true}) {
        Game game{{.isOnline = false, .levels = levels}};
        Census settled;
        Census last;
        // A round loads each level twice, by opening and by replaying. With 10 levels that is 20
        // loads, so rounds 0 to 24 run. More than 83 levels would end the loop before round 3 and
        // leave `settled` empty.
        for (int round = 0; 2 * std::ssize(levels) * round < kLoads; ++round) {
            last = PlayARound(game, levels);
            // Taken after the fourth round, when pools and caches have had time to fill.
            if (round == kRoundsToSettle) settled = last;
            if (!goesHome) continue;
            game.ClickWhenReady("pause");
            game.ClickWhenReady("home");
            AwaitCurtain(game);
        }
        EXPECT_THAT(last, testing::ContainerEq(settled)) << "going home: " << goesHome;
    }
}

}  // namespace
}  // namespace inkpaw
