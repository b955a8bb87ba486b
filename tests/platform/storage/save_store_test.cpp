#include "platform/storage/save_store.hpp"

#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/paths.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

int CoinsOnDisk(const TempDir& dir) {
    return SaveFile{dir.path() / "save.dat"}.Load("coins", -1);
}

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
    fs::create_directory(dir.path() / "save.dat.tmp");

    EXPECT_THAT([&] { store.Save("coins", 2); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
    EXPECT_EQ(store.Load<int>("coins"), 1);
    EXPECT_NO_THROW(store.Save("coins", 1)) << "an unchanged value needs no write";

    fs::remove(dir.path() / "save.dat.tmp");
    store.Save("coins", 2);
    EXPECT_EQ(CoinsOnDisk(dir), 2);
}

TEST(SaveStore, ADamagedStoreIsSetAsideAndTheCopyOfTheLastGoodStartIsUsed) {
    const TempDir dir;
    SaveStore{dir.path()}.Save("coins", 1);
    SaveStore{dir.path()}.Save("coins", 2);
    const Bytes lostItsCount{0x80, 0xa1, 'k', 0x01};
    WriteFileAtomically(dir.path() / "save.dat", lostItsCount);
    EXPECT_EQ(SaveStore{dir.path()}.Load<int>("coins"), 1);
    EXPECT_EQ(CoinsOnDisk(dir), 1);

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

Bytes PaddingOf(int round) {
    Bytes padding(200'000, static_cast<std::uint8_t>(round));
    return padding;
}

[[noreturn]] void SaveUntilKilled(const TempDir& dir, int startedPipe) {
    SaveStore store{dir.path()};
    for (bool isFirst = true;; isFirst = false) {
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
        if (writer == 0) [&]() noexcept { SaveUntilKilled(dir, started[1]); }();

        ::close(started[1]);
        char unused = 0;
        EXPECT_EQ(::read(started[0], &unused, 1), 0);
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 5000});
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const SaveFile left{dir.path() / "save.dat"};
        const int round = left.Load<int>("round");
        ASSERT_GT(round, lastRound);
        ASSERT_TRUE(left.Load<Bytes>("padding") == PaddingOf(round));
        lastRound = round;
    }
}

}  // namespace
}  // namespace inkpaw
