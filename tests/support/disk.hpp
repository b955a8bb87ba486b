#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {

/// The whole of a file that a test made or had written.
Bytes ReadFile(const std::filesystem::path& path);

/// What `save.dat` of a data folder holds, through its check.
SaveFile StoreOnDisk(const std::filesystem::path& dataDir);

/// A folder in memory where there is one, for tests that sync thousands of files and would wait on a disk.
std::unique_ptr<TempDir> FolderInMemory();

/// The files of the player's store in a data folder, as a kill would leave them, in a folder in memory.
std::unique_ptr<TempDir> CopyOfTheStore(const std::filesystem::path& dataDir);

/// Puts a seam between the steps of every write until it is destroyed.
class DiskSeam {
public:
    explicit DiskSeam(WriteSeam seam) { SetWriteSeam(std::move(seam)); }
    ~DiskSeam() { SetWriteSeam({}); }
    DiskSeam(const DiskSeam&) = delete;
    DiskSeam& operator=(const DiskSeam&) = delete;
};

/// Every write fails as it does on a full disk: the file can be made, but no byte goes in.
class FullDisk : public DiskSeam {
public:
    FullDisk();
};

}  // namespace inkpaw
