#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/storage/bytes.hpp"

// Every failure here is a std::runtime_error of one line that names the file.

namespace inkpaw {

/// What is at a path is no file that the game could have written: a folder, a pipe, a device, a link that leads nowhere
/// or round in a loop, or a file larger than its reader takes.
class NotAFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// As `ReadRegularFile`, for a file that must be there: a missing one gives a std::system_error.
Bytes ReadFile(const std::filesystem::path& path, std::size_t limit);

/// The bytes of a regular file of at most `limit` bytes, reached through any links; nothing when neither a file nor a
/// link is there. Anything else is refused unread with a `NotAFileError`, and a file that cannot be read, for want of
/// permission or through a failing disk, gives a std::system_error.
std::optional<Bytes> ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

/// Refuses what `ReadRegularFile` refuses, without reading the file.
void CheckRegularFile(const std::filesystem::path& path, std::size_t limit);

/// Replaces the file, making its folder if need be. A kill or power cut at any moment leaves the old file or the new.
/// The new file goes in beside the old as `NAME.tmp`, made afresh: whatever a crash or anyone else left under that name
/// is removed first, and never written through. A link in the place of the file is replaced, not followed, and that
/// is said on standard error, naming what it led to, which keeps what it held. When, after the rename, what stands at
/// the path is not the file that was written, because someone else put something in place of `NAME.tmp`, the write
/// has failed.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

/// Adds the bytes at the end of a regular file, made if need be, unless that would make it larger than `limit`: then
/// it gives false and writes nothing. Never follows a link, and refuses whatever is not a file with a `NotAFileError`.
bool AppendToFile(const std::filesystem::path& path, ByteView bytes, std::size_t limit);

/// The steps of `WriteFileAtomically`, in order. The new file is in place once `Rename` has been taken.
enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// For tests, which fail a step as a full or failing disk does, or look at the disk between two steps. It is called
/// before each step with the file being replaced, and returns 0 to let the step go ahead or the error of its failure.
/// A folder that cannot be synced for want of support (EINVAL, or ENOTSUP) is no failure; any other error of that step
/// fails the write, although the new file is in place by then.
using WriteSeam = std::function<int(WriteStep step, const std::filesystem::path& path)>;
/// An empty seam lets every write go ahead.
void SetWriteSeam(WriteSeam seam);

/// Makes a folder if need be and keeps other instances of the game out of it, until destroyed or the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

/// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    /// Made inside `parent`.
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace inkpaw
