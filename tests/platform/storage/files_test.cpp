/*
 * Checks how files are written, read and appended to when links, pipes or another process stand in
 * the way. WriteFileAtomically writes to the target's path with .tmp added and renames that over
 * the target, so the tests occupy the temporary path beforehand or swap what is there just before
 * the rename. RunGuarded turns a call into an Outcome that says whether it returned or threw, and
 * DiskSeam lets a test act at a chosen WriteStep or make it fail. A file in a second folder shows
 * whether anything was written through a link.
 */
#include "platform/storage/files.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/save_store.hpp"
#include "support/disk.hpp"
#include "support/in_the_way.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

const Bytes kNew{'n', 'e', 'w'};

/// What a regular file holds; never reads through a link, which may lead to /dev/zero.
std::string HeldByAFile(const fs::path& path) {
    // symlink_status looks at the link itself. The fallback text equals none of the expected
    // contents, so a comparison with it fails and says why.
    return fs::is_regular_file(fs::symlink_status(path)) ? TextOf(path) : "(no regular file)";
}

TEST(WriteFileAtomically, WhatStandsAtItsTemporaryFileIsReplacedNeverWrittenThroughNorWaitedOn) {
    const auto leftOverByAKill = [](const fs::path& path) { std::ofstream{path} << "half a sa"; };
    const std::vector<std::function<void(const fs::path&, const fs::path&)>> obstacles{
        [&](const fs::path& path, const fs::path&) { leftOverByAKill(path); },
        [](const fs::path& path, const fs::path&) { Put(InTheWay::Pipe, path); },
        [](const fs::path& path, const fs::path& outside) { Put(InTheWay::LinkOutside, path, 0, outside); },
        [](const fs::path& path, const fs::path&) { Put(InTheWay::LinkToZeros, path); },
        [](const fs::path& path, const fs::path&) { Put(InTheWay::LinkLoop, path); },
        [](const fs::path& path, const fs::path&) { Put(InTheWay::LinkToNothing, path); },
    };
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        const TempDir dir;
        const TempDir elsewhere;
        const fs::path file = dir.path() / "save.dat";
        const fs::path outside = elsewhere.path() / "kept";
        std::ofstream{outside} << "kept";
        // The name has to be the one WriteFileAtomically uses, or the obstacle would stand beside
        // the write and test nothing.
        obstacles[i](dir.path() / "save.dat.tmp", outside);

        // Opening a pipe for writing normally waits for a reader, so a write that simply opened
        // what it found would hang here.
        const Outcome outcome = RunGuarded([&] { WriteFileAtomically(file, kNew); });
        EXPECT_EQ(outcome.kind, Outcome::Returned) << "obstacle " << i << ": " << outcome.message;
        EXPECT_EQ(HeldByAFile(file), "new") << "obstacle " << i;
        EXPECT_EQ(TextOf(outside), "kept") << "obstacle " << i;
        // Asks about the entry itself: exists on the bare path follows links and would miss one
        // that leads nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "save.dat.tmp"))) << "obstacle " << i;
    }
}

TEST(WriteFileAtomically, ALinkInThePlaceOfTheFileIsReplacedAndThatIsSaid) {
    const TempDir dir;
    const TempDir elsewhere;
    const fs::path file = dir.path() / "save.dat";
    const fs::path outside = elsewhere.path() / "kept";
    std::ofstream{outside} << "kept";
    fs::create_symlink(outside, file);

    testing::internal::CaptureStderr();
    WriteFileAtomically(file, kNew);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(HeldByAFile(file), "new");
    // A rename replaces a link, not what the link leads to, so the file outside keeps its text.
    EXPECT_EQ(TextOf(outside), "kept");
    EXPECT_THAT(said,
                AllOf(HasSubstr(file.string() + " was a link to " + outside.string()), HasSubstr("left as it was")));
    // The notice is given once and on a single line.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(SaveStore, AStoreThatLinksOutOfItsFolderIsReadThenBecomesAFileOfItsOwnAndThatIsSaid) {
    const TempDir dir;
    const TempDir elsewhere;
    SaveStore{elsewhere.path()}.Save("coins", 5);
    const fs::path outside = elsewhere.path() / "save.dat";
    const Bytes before = ReadFile(outside);
    fs::create_symlink(outside, dir.path() / "save.dat");

    SaveStore store{dir.path()};
    // Reading does follow the link, so the 5 saved elsewhere is found. Only the next Save parts
    // the two stores.
    EXPECT_EQ(store.Load<int>("coins"), 5);
    testing::internal::CaptureStderr();
    store.Save("coins", 6);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("save.dat was a link to " + outside.string()));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "save.dat")));
    EXPECT_EQ(StoreOnDisk(dir.path()).Load<int>("coins"), 6);
    EXPECT_EQ(ReadFile(outside), before);
}

/// What someone else with the folder puts in place of the temporary file once it is written, before the rename.
enum class Swap { LinkOutside, OtherFile };

void SwapTemporary(Swap swap, const fs::path& temporary, const fs::path& outside) {
    // Beside it first, then renamed over it, so that the temporary file is never missing.
    const fs::path beside = temporary.string() + ".swap";
    if (swap == Swap::LinkOutside) {
        fs::create_symlink(outside, beside);
    } else {
        // This is a regular file like the one that was written, so a check of the file's type
        // alone would not notice the swap.
        std::ofstream{beside} << "other";
    }
    fs::rename(beside, temporary);
}

TEST(WriteFileAtomically, ATemporaryFileSwappedBeforeTheRenameFailsTheWriteAndNothingSaysItIsAFile) {
    for (const Swap swap : {Swap::LinkOutside, Swap::OtherFile}) {
        for (const bool wasLink : {false, true}) {
            const TempDir dir;
            const TempDir elsewhere;
            const fs::path file = dir.path() / "save.dat";
            const fs::path outside = elsewhere.path() / "kept";
            std::ofstream{outside} << "kept";
            if (wasLink) fs::create_symlink(outside, file);
            const DiskSeam seam{[&](WriteStep step, const fs::path& path) {
                // The seam is called before the rename with the target's path, hence the added
                // .tmp. Returning 0 lets the step go on.
                if (step == WriteStep::Rename) SwapTemporary(swap, path.string() + ".tmp", outside);
                return 0;
            }};

            testing::internal::CaptureStderr();
            EXPECT_THAT([&] { WriteFileAtomically(file, kNew); },
                        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("cannot write " + file.string()),
                                                                HasSubstr("not the file that was written"))))
                << "swap " << static_cast<int>(swap) << (wasLink ? ", over a link" : "");
            // With wasLink set, a failed write must not claim that the link has become a file.
            EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("a file of its own")));
            EXPECT_EQ(TextOf(outside), "kept");
        }
    }
}

TEST(SaveStore, AWriteWhoseTemporaryFileIsSwappedIsReportedAndChangesNothing) {
    const TempDir dir;
    const TempDir elsewhere;
    const fs::path outside = elsewhere.path() / "kept";
    std::ofstream{outside} << "kept";
    SaveStore store{dir.path()};
    store.Save("coins", 1);
    // Made after the first Save, so that only the second one is disturbed.
    const DiskSeam seam{[&](WriteStep step, const fs::path& path) {
        if (step == WriteStep::Rename) SwapTemporary(Swap::LinkOutside, path.string() + ".tmp", outside);
        return 0;
    }};
    EXPECT_THROW(store.Save("coins", 2), std::runtime_error);
    // The same store is asked, so a failed Save must not leave the 2 behind in it.
    EXPECT_EQ(store.Load<int>("coins"), 1);
}

/// Swaps the temporary file of `file` for a link outside, again and again, from another process until destroyed.
class Swapper {
public:
    Swapper(const fs::path& file, const fs::path& outside) {
        // Buffered output is written out before the fork, so that the child does not start with a
        // copy of it.
        std::fflush(nullptr);
        _id = ::fork();
        // In the child fork returns 0, and the child stays in the loop below. The parent keeps the
        // child's id and leaves.
        if (_id != 0) return;
        const std::string beside = file.string() + ".tmp.swap";
        const std::string temporary = file.string() + ".tmp";
        for (;;) {
            // If the rename fails the link is removed, because symlink refuses a name that is
            // taken and no later round could swap anything.
            if (::symlink(outside.c_str(), beside.c_str()) == 0 && ::rename(beside.c_str(), temporary.c_str()) != 0) {
                ::unlink(beside.c_str());
            }
        }
    }
    ~Swapper() {
        ::kill(_id, SIGKILL);
        ::waitpid(_id, nullptr, 0);
    }
    // A copy would kill and wait for the same process a second time.
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

private:
    pid_t _id;
};

TEST(WriteFileAtomically, AnotherProcessSwappingTheTemporaryFileNeverLeavesAWriteThatSaysItIsDoneWithoutItsFile) {
    const std::unique_ptr<TempDir> dir = FolderInMemory();
    const TempDir elsewhere;
    const fs::path file = dir->path() / "save.dat";
    const fs::path outside = elsewhere.path() / "kept";
    std::ofstream{outside} << "kept";
    int written = 0;
    int refused = 0;
    {
        // The inner scope ends the swapping before the outside file is looked at for the last
        // time.
        const Swapper swapper{file, outside};
        for (int i = 0; i < 2000; ++i) {
            // Each write has its own text, so what an earlier write left cannot pass for the
            // current one.
            const std::string text = std::to_string(i);
            testing::internal::CaptureStderr();
            bool isDone = true;
            try {
                WriteFileAtomically(file, Bytes(text.begin(), text.end()));
            } catch (const std::runtime_error&) {
                isDone = false;
            }
            const std::string said = testing::internal::GetCapturedStderr();
            // The other process touches only the temporary file, so what a finished write left stays.
            if (isDone) {
                ++written;
                ASSERT_EQ(HeldByAFile(file), text) << "write " << i;
            } else {
                ++refused;
            }
            if (said.find("a file of its own") != std::string::npos) {
                ASSERT_TRUE(isDone) << said;
            }
        }
    }
    EXPECT_EQ(TextOf(outside), "kept");
    // These are recorded and not asserted, since who wins the race differs from run to run.
    RecordProperty("written", written);
    RecordProperty("refused", refused);
}

TEST(WriteFileAtomically, OnlyAFolderThatCannotBeSyncedForWantOfSupportIsNoFailure) {
    struct Case {
        int error;
        bool fails;
    };
    // EINVAL and ENOTSUP mean that a folder cannot be synced there at all, so the write still
    // counts as done. EIO and EROFS are failures of the disk and have to be reported.
    for (const auto [error, fails] : {Case{EINVAL, false}, Case{ENOTSUP, false}, Case{EIO, true}, Case{EROFS, true}}) {
        const TempDir dir;
        const fs::path file = dir.path() / "save.dat";
        // What the seam returns is taken as the step's error, with 0 for none, so only the sync of
        // the folder fails.
        const DiskSeam seam{[&](WriteStep step, const fs::path&) { return step == WriteStep::SyncFolder ? error : 0; }};
        if (fails) {
            EXPECT_THAT([&] { WriteFileAtomically(file, kNew); },
                        ThrowsMessage<std::system_error>(
                            AllOf(HasSubstr("cannot write " + file.string()), HasSubstr("cannot sync the folder"))))
                << std::strerror(error);
        } else {
            EXPECT_NO_THROW(WriteFileAtomically(file, kNew)) << std::strerror(error);
        }
    }
}

TEST(ReadRegularFile, ReadsPastTheSizeThatAFileGivesButNeverPastItsLimit) {
    // The kernel makes these as they are read, and gives each the size 0.
    const fs::path smaps = "/proc/self/smaps";
    const fs::path pagemap = "/proc/self/pagemap";
    // If the kernel did give a size, the rest would prove nothing about reading past it.
    ASSERT_EQ(fs::file_size(smaps), 0);
    constexpr std::size_t kLimit = std::size_t{16} << 20;

    const std::optional<Bytes> read = ReadRegularFile(smaps, kLimit);
    ASSERT_TRUE(read);
    EXPECT_THAT(std::string(read->begin(), read->end()), HasSubstr("Size:"));
    EXPECT_THAT([&] { ReadRegularFile(smaps, 100); },
                ThrowsMessage<NotAFileError>(HasSubstr(smaps.string() + " is larger than the 100 bytes")));
    // Entries for the whole of the address space: hundreds of gigabytes.
    const Outcome outcome = RunGuarded([&] { ReadRegularFile(pagemap, kLimit); });
    // It has to stop at the limit with an error rather than hand back the first 16 MiB.
    EXPECT_EQ(outcome.kind, Outcome::Threw);
    EXPECT_THAT(outcome.message, HasSubstr(pagemap.string() + " is larger than"));
}

TEST(AppendToFile, AddsWithinItsLimitAndRefusesWhatIsNoFileUnwritten) {
    const TempDir dir;
    const fs::path file = dir.path() / "events.jsonl";
    EXPECT_TRUE(AppendToFile(file, kNew, 6));
    EXPECT_TRUE(AppendToFile(file, kNew, 6));
    // Twice 3 bytes fill the limit of 6 exactly. Another 3 would make 9, so nothing is added, and
    // the answer is false and not an exception.
    EXPECT_FALSE(AppendToFile(file, kNew, 6));
    EXPECT_EQ(TextOf(file), "newnew");

    const TempDir elsewhere;
    const fs::path outside = elsewhere.path() / "kept";
    std::ofstream{outside} << "kept";
    for (const InTheWay what : {InTheWay::Pipe, InTheWay::LinkOutside, InTheWay::LinkToZeros, InTheWay::Folder}) {
        fs::remove(file);
        Put(what, file, 0, outside);
        // A reader at the pipe would take what is written.
        const int reader = what == InTheWay::Pipe ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        const Outcome outcome = RunGuarded([&] { AppendToFile(file, kNew, 100); });
        // With this reader in place an open for writing could succeed, so the refusal has to come
        // from seeing that it is a pipe. O_NONBLOCK lets the reader open before there is a writer.
        if (reader >= 0) ::close(reader);
        EXPECT_EQ(outcome.kind, Outcome::Threw) << ToString(what);
        EXPECT_THAT(outcome.message, HasSubstr(file.string())) << ToString(what);
        EXPECT_EQ(TextOf(outside), "kept");
    }
}

}  // namespace
}  // namespace inkpaw
