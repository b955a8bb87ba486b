/*
 * Reads, copies and obstructs the files of a player's store on behalf of tests.
 */
#include "support/disk.hpp"

#include <cerrno>

#include "platform/storage/store_check.hpp"

namespace inkpaw {

Bytes ReadFile(const std::filesystem::path& path) {
    // 64 MiB, or 67,108,864 bytes.
    constexpr std::size_t kLargestInATest = std::size_t{64} << 20;
    return ReadFile(path, kLargestInATest);
}

SaveFile StoreOnDisk(const std::filesystem::path& dataDir) {
    const Bytes stored = ReadFile(dataDir / "save.dat", SaveFile::kMaxBytes);
    return SaveFile{WithoutCheck(stored)};
}

std::unique_ptr<TempDir> FolderInMemory() {
    // On Linux this is usually a file system in memory; where it is absent, the ordinary temporary
    // folder serves.
    const std::filesystem::path memory = "/dev/shm";
    return std::make_unique<TempDir>(std::filesystem::is_directory(memory) ? memory
                                                                           : std::filesystem::temp_directory_path());
}

std::unique_ptr<TempDir> CopyOfTheStore(const std::filesystem::path& dataDir) {
    auto copy = FolderInMemory();
    // Files that do not exist are skipped, so a store without a backup or an unfinished write
    // copies as well.
    for (const char* name : {"save.dat", "save.bak", "save.dat.tmp"}) {
        if (std::filesystem::is_regular_file(dataDir / name)) {
            std::filesystem::copy_file(dataDir / name, copy->path() / name);
        }
    }
    return copy;
}

FullDisk::FullDisk()
    : DiskSeam([](WriteStep step, const std::filesystem::path&) { return step == WriteStep::Write ? ENOSPC : 0; }) {}

}  // namespace inkpaw
