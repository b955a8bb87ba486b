#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "data/key_data_game.hpp"
#include "data/serializer.hpp"
#include "data/set_default_data_skin.hpp"
#include "platform/base/faults.hpp"
#include "platform/storage/save_store.hpp"
#include "support/disk.hpp"
#include "support/monkey.hpp"

// A kill leaves the disk as it is between two steps of a write: a copy of the data folder taken there is what the next
// start finds. The runs take such copies, and fail such steps, in the writes of wins and purchases, which are those
// that change what the player holds.

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using Key = _KeyDataGame;

constexpr std::int64_t kFramesPerPlayer = 30'000;

/// What the player has earned and bought, as a store holds it.
struct Holdings {
    int coins = 0;
    int maxLevel = 0;
    Bytes skins;
    Bytes skinsInUse;
    std::vector<bool> bonusesTaken;
    std::vector<int> openedByVideo;
    std::vector<int> wonByVideo;

    bool operator==(const Holdings&) const = default;
};

template <class Store>
Holdings HoldingsIn(const Store& store) {
    Holdings holdings{.coins = store.template Load<int>(Key::keyNumCoin),
                      .maxLevel = store.template Load<int>(Key::keyMaxMapPlayer),
                      .skinsInUse = store.template Load<Bytes>(Key::keyDataSkin),
                      .bonusesTaken = store.template Load<std::vector<bool>>(Key::keyDataWatchVideoEachLevel),
                      .openedByVideo = store.template Load<std::vector<int>>(Key::keyListMapOpenByVideo),
                      .wonByVideo = store.template Load<std::vector<int>>(Key::keyListMapWinByOpenVideo)};
    const auto record = Deserialize<_DataSkinTypeBuy>(store.template Load<Bytes>(Key::keyDataSkinCat)).value();
    for (const auto* list :
         {&record.dataBuyHats, &record.dataBuyClothes, &record.dataBuyThemes, &record.dataBuyTraces}) {
        holdings.skins.insert(holdings.skins.end(), (*list)->begin(), (*list)->end());
    }
    return holdings;
}

/// What the game holds in memory, checked against what the store has as it does.
Holdings HeldBy(const Game& game) {
    const Holdings stored = HoldingsIn(game.Get<SaveStore>());
    const auto& byVideo = game.Get<_DataSelectMapByVideo>();
    if (game.Get<_DataPureGame>().getNumCoin() != stored.coins || byVideo.listMapOpenByVideo != stored.openedByVideo ||
        byVideo.listMapWinByOpenVideo != stored.wonByVideo) {
        throw std::runtime_error("memory holds other coins or levels than the store");
    }
    const std::vector<std::string> popups = game.Popups();
    if (std::ranges::find(popups, "UI_Skin") == popups.end()) return stored;
    Bytes shown;
    for (const _TypeSkin type : {_TypeSkin::Hats, _TypeSkin::Clothes, _TypeSkin::Themes, _TypeSkin::Traces}) {
        for (const _DataElementSkin& item : game.Get<SetDefaultDataSkin>().items(type)) {
            shown.push_back(static_cast<std::uint8_t>(item.typeElementSkin));
        }
    }
    if (!std::equal(shown.begin(), shown.end(), stored.skins.begin())) {
        throw std::runtime_error("the shop shows other skins than the store holds");
    }
    return stored;
}

Holdings OnDisk(const fs::path& dataDir) {
    return HoldingsIn(StoreOnDisk(dataDir));
}

/// Watches the writes of the player's store in a monkey's game, and what each is to bring.
class WriteWatch {
public:
    explicit WriteWatch(Game& game) : _game(game) {}

    /// Called at each step of a write. True for those of a write that changes what the player holds.
    bool IsOfAPurchase(WriteStep step, const fs::path& path) {
        if (path.filename() != "save.dat") return false;
        _hasWritten = true;
        if (step == WriteStep::Create) {
            before = OnDisk(_game.dataDir());
            // Through the engine's services, since a restart writes before the scene is up.
            after = HoldingsIn(_game.engine().services().Resolve<SaveStore>());
        }
        return before != after;
    }

    /// Checks, after a frame that wrote, that memory holds what the disk has.
    void CheckAfterFrame() {
        if (!std::exchange(_hasWritten, false)) return;
        if (HeldBy(_game) != OnDisk(_game.dataDir())) throw std::runtime_error("memory and disk part");
    }

    Holdings before;
    Holdings after;

private:
    Game& _game;
    bool _hasWritten = false;
};

/// A copy of the store, and what the next start on it must find.
struct Snapshot {
    std::unique_ptr<TempDir> folder;
    Holdings expected;
};

/// What one seeded player left: copies of the store, and the writes of wins and purchases that were watched.
struct Run {
    std::vector<Snapshot> snapshots;
    int writes = 0;
};

/// Copies the store at every step of every write of wins and purchases. The rules pay by the frame, so a kill in a
/// frame must leave what they had paid at the end of the frame before, or, once the new store is in place, at the end
/// of this one: a frame whose payment takes two writes has a kill in between that leaves neither.
Run KillAtEveryStep(std::uint64_t seed, const std::vector<TestLevel>& levels) {
    struct Kill {
        std::unique_ptr<TempDir> folder;
        bool isInPlace;
    };
    Run run;
    Monkey monkey{seed, levels};
    WriteWatch watch{monkey.game()};
    std::vector<Kill> killsInFrame;
    const DiskSeam seam{[&](WriteStep step, const fs::path& path) {
        if (!watch.IsOfAPurchase(step, path)) return 0;
        run.writes += step == WriteStep::Create ? 1 : 0;
        killsInFrame.push_back({CopyOfTheStore(path.parent_path()), step == WriteStep::SyncFolder});
        return 0;
    }};
    Holdings paid = HeldBy(monkey.game());
    monkey.afterFrame = [&](Game& game) {
        watch.CheckAfterFrame();
        const Holdings paidBefore = std::exchange(paid, HeldBy(game));
        for (Kill& kill : killsInFrame) {
            run.snapshots.push_back({std::move(kill.folder), kill.isInPlace ? paid : paidBefore});
        }
        killsInFrame.clear();
    };
    monkey.Play(kFramesPerPlayer);
    return run;
}

/// Fails about half the writes of wins and purchases, each at one of its steps, and copies the store after each.
Run FailHalfTheWrites(std::uint64_t seed, const std::vector<TestLevel>& levels) {
    Run run;
    Monkey monkey{seed, levels};
    Game& game = monkey.game();
    game.toleratesErrors = true;
    WriteWatch watch{game};
    Random random{seed};
    std::optional<WriteStep> failing;
    int failuresInFrame = 0;
    int errors = 0;
    const DiskSeam seam{[&](WriteStep step, const fs::path& path) {
        if (!watch.IsOfAPurchase(step, path)) return 0;
        if (step == WriteStep::Create) {
            ++run.writes;
            failing.reset();
            if (random.Range(0, 2) == 0) failing = static_cast<WriteStep>(random.Range(0, 4));
        }
        if (step != failing) return 0;
        ++failuresInFrame;
        monkey.referee().ExcuseFailedWrite();
        return step == WriteStep::Write ? ENOSPC : EIO;
    }};
    monkey.afterFrame = [&](Game& now) {
        watch.CheckAfterFrame();
        // Each failed write is reported once, and nothing else goes wrong. A restart counts from 0.
        const int before = now.Frame() == 1 ? 0 : errors;
        errors = now.Errors();
        const int failures = std::exchange(failuresInFrame, 0);
        if (errors - before != failures) throw std::runtime_error("an exception escaped: " + now.Get<Faults>().last());
        if (failures > 0) run.snapshots.push_back({CopyOfTheStore(now.dataDir()), HeldBy(now)});
    };
    monkey.Play(kFramesPerPlayer);
    return run;
}

/// Plays from the seed on until there are `enough` copies, and starts a game on each copy once its player has gone.
/// Gives the copies and the writes. Each player has left 8 copies or more, so far fewer means that the watched writes
/// have stopped: that fails, rather than playing on until the time is up.
template <class Play>
std::pair<std::size_t, int> StartOnEveryCopy(std::int64_t enough, const char* after, Play play) {
    const std::vector<TestLevel> levels = SmallLevelCatalog();
    const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("INKPAW_MONKEY_SEED", 1));
    constexpr std::int64_t kLeastCopiesPerPlayer = 8;
    const auto mostPlayers = static_cast<std::uint64_t>(4 + enough / kLeastCopiesPerPlayer);
    std::size_t copies = 0;
    int writes = 0;
    for (std::uint64_t seed = firstSeed; std::cmp_less(copies, enough) && !testing::Test::HasFailure();) {
        if (seed - firstSeed == mostPlayers) {
            ADD_FAILURE() << mostPlayers << " players left only " << copies << " copies inside " << writes
                          << " writes of wins and purchases";
            break;
        }
        try {
            const Run run = play(seed++, levels);
            for (const Snapshot& snapshot : run.snapshots) {
                const Game next{{.dataDir = snapshot.folder->path(), .isOnline = false, .levels = levels}};
                if (HeldBy(next) != snapshot.expected)
                    ADD_FAILURE() << "a start after " << after << " finds other holdings";
            }
            copies += run.snapshots.size();
            writes += run.writes;
        } catch (const std::runtime_error& fault) {
            ADD_FAILURE() << fault.what();
        }
    }
    return {copies, writes};
}

TEST(Failures, AGameKilledInWinsAndPurchasesStartsWithWhatTheRulesPaid) {
    const std::int64_t kills = FromEnvironment("INKPAW_KILLS", 500);
    const auto [killed, writes] = StartOnEveryCopy(kills, "a kill", KillAtEveryStep);
    fmt::print("{} kills inside {} writes of wins and purchases\n", killed, writes);
    EXPECT_GE(killed, kills);
}

TEST(Failures, AGameWhoseDiskFailsInWinsAndPurchasesKeepsWhatTheRulesPaid) {
    const std::int64_t failures = FromEnvironment("INKPAW_DISK_FAILURES", 150);
    const auto [failed, writes] = StartOnEveryCopy(failures, "a failed write", FailHalfTheWrites);
    fmt::print("{} frames with a failed write among {} writes of wins and purchases\n", failed, writes);
    EXPECT_GE(failed, failures);
}

}  // namespace
}  // namespace inkpaw
