#include "support/disk.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/storage/save_store.hpp"
#include "platform/storage/store_check.hpp"

namespace inkpaw {

SaveFile StoreOnDisk(const std::filesystem::path& dataDir) {
    const Bytes stored = ReadFile(dataDir / "save.dat");
    return SaveFile{WithoutCheck(stored)};
}

std::unique_ptr<TempDir> FolderInMemory() {
    const char* const was = std::getenv("TMPDIR");
    const std::string before = was ? was : "";
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    auto folder = std::make_unique<TempDir>();
    if (was) {
        ::setenv("TMPDIR", before.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    return folder;
}

FullDisk::FullDisk()
    : DiskSeam([](WriteStep step, const std::filesystem::path&) { return step == WriteStep::Write ? ENOSPC : 0; }) {}

}  // namespace inkpaw
