#include "support/disk.hpp"

#include <cerrno>

#include "platform/storage/save_store.hpp"
#include "platform/storage/store_check.hpp"

namespace inkpaw {

SaveFile StoreOnDisk(const std::filesystem::path& dataDir) {
    const Bytes stored = ReadFile(dataDir / "save.dat");
    return SaveFile{WithoutCheck(stored)};
}

FullDisk::FullDisk()
    : DiskSeam([](WriteStep step, const std::filesystem::path&) { return step == WriteStep::Write ? ENOSPC : 0; }) {}

}  // namespace inkpaw
