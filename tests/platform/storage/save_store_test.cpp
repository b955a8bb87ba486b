/*
 * Opens SaveStore on temporary folders and compares what the store holds in memory with save.dat
 * and with the copy in save.bak. StoreOnDisk reads the folder back even while a store has it open.
 * A folder takes one open SaveStore at a time, so the tests end one store, by a block or a
 * temporary, before they open the next. Failures are brought about from outside: a blocked
 * temporary file, a full disk, a flipped bit, missing rights and a killed process.
 */
#include "platform/storage/save_store.hpp"

#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/store_check.hpp"
#include "support/disk.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The default of -1 sets a missing key apart from a saved count. A second SaveStore could not be
// used here, because opening one on a folder in use throws.
int CoinsOnDisk(const TempDir& dir) {
    return StoreOnDisk(dir.path()).Load("coins", -1);
}

/// A store of 2 coins, whose copy has 1.
void KeepTwoCoinsAndACopyOfOne(const TempDir& dir) {
    SaveStore{dir.path()}.Save("coins", 1);
    SaveStore store{dir.path()};
    store.KeepCopy();
    store.Save("coins", 2);
}

/// Root reads files that nobody may read. Its rights to do so are set aside for as long as this lives.
class WithoutRightsOverFiles {
public:
    WithoutRightsOverFiles() { Change(false); }
    ~WithoutRightsOverFiles() { Change(true); }
    WithoutRightsOverFiles(const WithoutRightsOverFiles&) = delete;
    WithoutRightsOverFiles& operator=(const WithoutRightsOverFiles&) = delete;

private:
    // Changes the effective set of the calling thread and leaves the permitted set alone, which is
    // what lets the destructor raise the rights again.
    static void Change(bool isOn) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 passes 64 bits of capabilities as two 32-bit halves. Both rights used here
        // have numbers below 32, so changing the first element is enough.
        std::array<__user_cap_data_struct, 2> data{};
        if (::syscall(SYS_capget, &header, data.data()) != 0) return;
        constexpr std::uint32_t kRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        // Raising is limited to permitted rights, because the kernel refuses an effective right
        // outside that set. Where neither right is permitted, both directions leave things as they
        // were.
        data[0].effective = isOn ? data[0].effective | (kRights & data[0].permitted) : data[0].effective & ~kRights;
        ::syscall(SYS_capset, &header, data.data());
    }
};

TEST(SaveStore, ASaveIsOnDiskAtOnceAndAGroupAtItsEnd) {
    const TempDir dir;
    SaveStore store{dir.path()};
    store.Save("coins", 1);
    EXPECT_EQ(CoinsOnDisk(dir), 1);

    store.SaveTogether([&] {
        store.Save("coins", 2);
        EXPECT_EQ(store.Load<int>("coins"), 2);
        EXPECT_EQ(CoinsOnDisk(dir), 1);
    });
    EXPECT_EQ(CoinsOnDisk(dir), 2);
}

TEST(SaveStore, AFailedWriteIsReportedAndChangesNothing) {
    const TempDir dir;
    SaveStore store{dir.path()};
    store.Save("coins", 1);
    // A folder under the temporary file's name makes the write fail for root as well, which a file
    // mode would not.
    fs::create_directory(dir.path() / "save.dat.tmp");

    EXPECT_THAT([&] { store.Save("coins", 2); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("cannot write"), HasSubstr("save.dat.tmp"))));
    EXPECT_EQ(store.Load<int>("coins"), 1);
    EXPECT_NO_THROW(store.Save("coins", 1)) << "an unchanged value needs no write";

    fs::remove(dir.path() / "save.dat.tmp");
    store.Save("coins", 2);
    EXPECT_EQ(CoinsOnDisk(dir), 2);
}

TEST(SaveStore, AFailedGroupTakesBackWhatMemoryHoldsLatestFirst) {
    const TempDir dir;
    SaveStore store{dir.path()};
    store.Save("coins", 1);
    int held = 1;
    std::string undone;
    const auto spend = [&] {
        store.SaveTogether([&] {
            store.Save("coins", 2);
            store.UndoUnlessSaved([&] { undone += "first "; });
            // The init capture copies held while it is still 1. Captured by reference alone, it
            // would read 2 when the undo runs and restore nothing.
            store.UndoUnlessSaved([&, before = held] {
                held = before;
                undone += "second ";
            });
            held = 2;
        });
    };
    {
        const FullDisk full;
        EXPECT_THROW(spend(), std::system_error);
    }
    EXPECT_EQ(held, 1);
    EXPECT_EQ(undone, "second first ");
    EXPECT_EQ(store.Load<int>("coins"), 1);

    spend();
    EXPECT_EQ(held, 2);
    EXPECT_EQ(CoinsOnDisk(dir), 2);
    EXPECT_THAT([&] { store.UndoUnlessSaved([&] { held = 0; }); },
                ThrowsMessage<std::logic_error>(HasSubstr("only within a group of saves")));
    {
        const FullDisk full;
        // This group registers no undo of its own. A leftover from spend would turn held into 1,
        // and the refused one would turn it into 0.
        EXPECT_THROW(store.SaveTogether([&] { store.Save("coins", 3); }), std::system_error);
    }
    EXPECT_EQ(held, 2) << "neither the undos of a write that went through nor one refused run when a later one fails";
}

TEST(SaveStore, AnyDamageIsFoundWhileAStoreOfAnEarlierVersionStillOpens) {
    const TempDir dir;
    SaveFile earlier{dir.path() / "save.dat"};
    earlier.Save("coins", 7);
    earlier.Sync();
    {
        SaveStore store{dir.path()};
        EXPECT_EQ(store.Load<int>("coins"), 7);
        // The copy takes 7 before 8 is saved, so the damaged store below falls back to 7.
        store.KeepCopy();
        store.Save("coins", 8);
    }
    Bytes stored = ReadFile(dir.path() / "save.dat");
    EXPECT_EQ(stored.front(), 'I') << "a store is written with its check";
    EXPECT_EQ(SaveFile{WithoutCheck(stored)}.Load<int>("coins"), 8);

    stored.back() ^= 1;
    WriteFileAtomically(dir.path() / "save.dat", stored);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveStore{dir.path()}.Load<int>("coins"), 7);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("fails its check"), HasSubstr("save.dat.damaged-1"), HasSubstr("restored")));
    EXPECT_EQ(ReadFile(dir.path() / "save.dat.damaged-1"), stored);
}

TEST(SaveStore, AKeyOfTheWrongTypeIsTakenFromTheCopyWhichStaysAsItWas) {
    const TempDir dir;
    SaveStore{dir.path()}.Save("level", 5);
    {
        SaveStore store{dir.path()};
        store.KeepCopy();
        store.Save("level", 7);
        store.Save("coins", 9);
    }
    // As an earlier version, without a check, may have left it.
    SaveFile mistyped;
    mistyped.Save("level", Bytes{7});
    mistyped.Save("coins", Bytes{9});
    WriteFileAtomically(dir.path() / "save.dat", mistyped.ToBytes());
    const Bytes copy = ReadFile(dir.path() / "save.bak");

    testing::internal::CaptureStderr();
    {
        SaveStore store{dir.path()};
        // Both stored values are bytes where an int is wanted. The copy was made before coins were
        // first saved, so level comes back as 5 and coins fall to the default of 0.
        store.SaveDefault("level", 0);
        store.SaveDefault("coins", 0);
        EXPECT_EQ(store.Load<int>("level"), 5);
        EXPECT_EQ(store.Load<int>("coins"), 0) << "the copy had no coins";
        store.KeepCopy();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("\"level\" has the wrong type and is taken from"),
                      HasSubstr("\"coins\" has the wrong type and is reset")));
    EXPECT_EQ(ReadFile(dir.path() / "save.bak"), copy);

    SaveStore again{dir.path()};
    again.KeepCopy();
    EXPECT_EQ(SaveFile{WithoutCheck(ReadFile(dir.path() / "save.bak"))}.Load<int>("level"), 5);
}

TEST(SaveStore, WhatStandsInThePlaceOfTheStoreIsNamedAndSetAsideForTheCopy) {
    // Pairs a part of the expected message with a function that puts the obstacle at the store's
    // path. A plain read would block on the pipe and never end on the device; the last file is one
    // byte over the limit.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> put;
    } cases[] = {
        {"is a folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"is a pipe", [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); }},
        {"is a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"leads round in a loop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }},
        {"leads nowhere", [](const fs::path& at) { fs::create_symlink("gone", at); }},
        {"is larger than", [](const fs::path& at) { WriteFileAtomically(at, Bytes(SaveStore::kMaxBytes + 1, 0x80)); }},
    };
    for (const auto& [what, put] : cases) {
        const TempDir dir;
        KeepTwoCoinsAndACopyOfOne(dir);
        fs::remove(dir.path() / "save.dat");
        put(dir.path() / "save.dat");
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveStore{dir.path()}.Load<int>("coins"), 1) << what;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), AllOf(HasSubstr(what), HasSubstr("save.dat.damaged-1")));
        // symlink_status looks at the link itself. Following it would fail on the loop and find
        // nothing behind the link that leads nowhere.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / "save.dat.damaged-1"))) << what;
        EXPECT_EQ(CoinsOnDisk(dir), 1) << what;
    }
}

// Missing rights do not count as damage: falling back to the copy would turn 2 coins into 1, so
// opening throws and sets nothing aside.
TEST(SaveStore, AStoreThatMayNotBeReadStopsTheStartAndStaysAsItIs) {
    const TempDir dir;
    KeepTwoCoinsAndACopyOfOne(dir);
    const fs::path store = dir.path() / "save.dat";
    fs::permissions(store, fs::perms::none);
    {
        const WithoutRightsOverFiles asAPlayer;
        EXPECT_THAT(
            [&] { SaveStore{dir.path()}; },
            ThrowsMessage<std::runtime_error>(HasSubstr("cannot read " + store.string() + ": Permission denied")));
    }
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(CoinsOnDisk(dir), 2);
    EXPECT_FALSE(fs::exists(dir.path() / "save.dat.damaged-1"));
}

TEST(SaveStore, ADamagedStoreIsSetAsideAndTheCopyOfTheLastGoodStartIsUsed) {
    const TempDir dir;
    KeepTwoCoinsAndACopyOfOne(dir);
    const Bytes lostItsCount{0x80, 0xa1, 'k', 0x01};
    WriteFileAtomically(dir.path() / "save.dat", lostItsCount);
    EXPECT_EQ(SaveStore{dir.path()}.Load<int>("coins"), 1);
    EXPECT_EQ(CoinsOnDisk(dir), 1);

    // With store and copy both empty there is nothing to restore, so the store opens without the
    // key. The second damaged file gets the next number, and damaged-1 keeps its bytes.
    WriteFileAtomically(dir.path() / "save.dat", {});
    WriteFileAtomically(dir.path() / "save.bak", {});
    EXPECT_FALSE(SaveStore{dir.path()}.KeyExists("coins"));
    EXPECT_EQ(ReadFile(dir.path() / "save.dat.damaged-1"), lostItsCount);
    EXPECT_TRUE(fs::exists(dir.path() / "save.dat.damaged-2"));
}

TEST(SaveStore, RefusesAFolderThatIsInUseOrCannotBeWritten) {
    const TempDir dir;
    SaveStore first{dir.path()};
    first.Save("coins", 1);
    EXPECT_THAT([&] { SaveStore{dir.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { SaveStore{dir.path() / "save.dat/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot create the folder")));
}

// Fills 200,000 bytes with the low byte of the round, so round 258 gives bytes of 2. The bulk
// lengthens the write that a kill may hit, and the content ties it to its round.
Bytes PaddingOf(int round) {
    Bytes padding(200'000, static_cast<std::uint8_t>(round));
    return padding;
}

// Runs in the child until the kill. Closing the pipe after the first finished group tells the
// parent that a new round is on disk.
[[noreturn]] void SaveUntilKilled(const TempDir& dir, int startedPipe) {
    SaveStore store{dir.path()};
    for (bool isFirst = true;; isFirst = false) {
        // Counting goes on from the disk: if the last writer left 40, this one starts with 41.
        const int round = store.Load("round", 0) + 1;
        store.SaveTogether([&] {
            store.Save("round", round);
            store.Save("padding", PaddingOf(round));
        });
        if (isFirst) ::close(startedPipe);
    }
}

TEST(SaveStore, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    const TempDir dir;
    std::mt19937 random{7};
    int lastRound = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // noexcept turns an exception in the child into termination. Otherwise it could unwind
        // into the test framework, and a second process would go on running tests.
        if (writer == 0) [&]() noexcept { SaveUntilKilled(dir, started[1]); }();

        ::close(started[1]);
        char unused = 0;
        // Blocks until both write ends are closed, the parent's just above and the child's after
        // its first round. End of file then gives 0.
        EXPECT_EQ(::read(started[0], &unused, 1), 0);
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 5000});
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const SaveFile left = StoreOnDisk(dir.path());
        const int round = left.Load<int>("round");
        ASSERT_GT(round, lastRound);
        // Round and padding were saved as one group, so a file mixing two rounds would show here.
        ASSERT_TRUE(left.Load<Bytes>("padding") == PaddingOf(round));
        lastRound = round;
    }
}

}  // namespace
}  // namespace inkpaw
