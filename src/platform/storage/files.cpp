#include "platform/storage/files.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = std::size_t{16} * 1024;

[[noreturn]] void Fail(const char* action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string{"cannot "} + action + " " + path.string());
}

/// `step` says which file stood in the way, when it is not the one being written.
[[noreturn]] void FailWrite(const fs::path& path, const std::string& step, int error) {
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string() + step);
}

WriteSeam& Seam() {
    static WriteSeam seam;
    return seam;
}

/// Takes one step of a write, unless the seam fails it. Gives the error of a failure, or 0.
template <class Step>
int Take(WriteStep step, const fs::path& path, Step take) {
    if (const WriteSeam& seam = Seam()) {
        if (const int error = seam(step, path)) return error;
    }
    return take() ? 0 : errno;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    ~OpenFile() {
        if (isOpen()) ::close(_descriptor);
    }
    OpenFile(OpenFile&& other) noexcept : _descriptor(other.Release()) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return _descriptor >= 0; }
    int descriptor() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error.value());
}

bool WriteAll(const OpenFile& file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    int error = 0;
    {
        const OpenFile file{folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK};
        if (!file.isOpen() || ::fsync(file.descriptor()) != 0) error = errno;
    }
    errno = error;
    return error == 0;
}

/// Some file systems cannot sync a folder at all, which says nothing of whether the new file is in place.
bool IsNotSupported(int error) {
    return error == EINVAL || error == ENOTSUP;
}

int Lock(const fs::path& folder) {
    MakeFolder(folder);
    OpenFile file{folder, O_RDONLY | O_DIRECTORY};
    if (!file.isOpen() || ::access(folder.c_str(), W_OK) != 0) Fail("write to the folder", folder);
    if (::flock(file.descriptor(), LOCK_EX | LOCK_NB) == 0) return file.Release();
    if (errno != EWOULDBLOCK) Fail("lock the folder", folder);
    throw std::runtime_error("the game is already running with the data folder " + folder.string());
}

/// Reads at most one byte past `limit`, which is then too many.
Bytes ReadAll(const OpenFile& file, const fs::path& path, std::size_t limit) {
    Bytes bytes;
    std::array<std::uint8_t, kReadChunk> chunk;
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size());
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

NotAFileError TooLarge(const fs::path& path, std::size_t limit) {
    return NotAFileError(path.string() + " is larger than the " + std::to_string(limit) + " bytes that it may have");
}

/// The size of an open file, which must be a regular one.
std::size_t RegularSize(const OpenFile& file, const fs::path& path, const char* action) {
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) Fail(action, path);
    if (!S_ISREG(status.st_mode)) throw NotAFileError(path.string() + " is " + KindOf(status.st_mode) + ", not a file");
    return static_cast<std::size_t>(status.st_size);
}

/// Nothing when neither a file nor a link is there.
std::optional<OpenFile> OpenRegularFile(const fs::path& path, std::size_t limit) {
    // Without waiting, so that a pipe is refused rather than waited on.
    OpenFile file{path, O_RDONLY | O_NONBLOCK | O_NOCTTY};
    if (!file.isOpen()) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) != 0) return std::nullopt;
        if (error == ENOENT) throw NotAFileError(path.string() + " is a link that leads nowhere");
        if (error == ELOOP) throw NotAFileError(path.string() + " is a link that leads round in a loop");
        if (error == ENXIO) throw NotAFileError(path.string() + " is a socket or a device, not a file");
        Fail("read", path, error);
    }
    if (RegularSize(file, path, "read") > limit) throw TooLarge(path, limit);
    return file;
}

/// Where a link in the place of the file leads, which a rename replaces rather than follows; nothing when there is
/// none.
std::optional<fs::path> LinkTarget(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return std::nullopt;
    fs::path target = fs::read_symlink(path, error);
    return error ? fs::path{"somewhere that cannot be told"} : target;
}

/// Whether the open file is the regular file that the path names, not something else that took its name.
bool StandsAt(const OpenFile& file, const fs::path& path) {
    struct stat written {};
    struct stat standing {};
    return ::fstat(file.descriptor(), &written) == 0 && ::lstat(path.c_str(), &standing) == 0 &&
           S_ISREG(standing.st_mode) && standing.st_dev == written.st_dev && standing.st_ino == written.st_ino;
}

}  // namespace

std::optional<Bytes> ReadRegularFile(const fs::path& path, std::size_t limit) {
    const std::optional<OpenFile> file = OpenRegularFile(path, limit);
    if (!file) return std::nullopt;
    Bytes bytes = ReadAll(*file, path, limit);
    // It may grow while it is read.
    if (bytes.size() > limit) throw TooLarge(path, limit);
    return bytes;
}

Bytes ReadFile(const fs::path& path, std::size_t limit) {
    std::optional<Bytes> bytes = ReadRegularFile(path, limit);
    if (!bytes) Fail("read", path, ENOENT);
    return std::move(*bytes);
}

void CheckRegularFile(const fs::path& path, std::size_t limit) {
    if (!OpenRegularFile(path, limit)) Fail("read", path, ENOENT);
}

void WriteFileAtomically(const fs::path& path, ByteView bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    MakeFolder(folder);

    const fs::path temporary = path.string() + ".tmp";
    std::optional<OpenFile> file;
    // Exclusive, so that no pipe, device or link already there is opened; without waiting, so that none is waited on.
    constexpr int kAfresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const auto create = [&] {
        if (file.emplace(temporary, kAfresh).isOpen()) return true;
        // Left by a write that a kill cut short, or by someone else: removed, not written through. A folder stays.
        if (errno != EEXIST || ::unlink(temporary.c_str()) != 0) return false;
        return file.emplace(temporary, kAfresh).isOpen();
    };
    if (const int error = Take(WriteStep::Create, path, create)) {
        FailWrite(path, ": cannot create " + temporary.string(), error);
    }
    const auto fail = [&](const std::string& step, int error) {
        file.reset();
        ::unlink(temporary.c_str());
        FailWrite(path, step, error);
    };
    const auto write = [&] { return WriteAll(*file, bytes); };
    const auto sync = [&] { return ::fsync(file->descriptor()) == 0; };
    const auto rename = [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; };
    if (const int error = Take(WriteStep::Write, path, write)) fail("", error);
    if (const int error = Take(WriteStep::Sync, path, sync)) fail("", error);
    const std::optional<fs::path> linkTarget = LinkTarget(path);
    if (const int error = Take(WriteStep::Rename, path, rename)) {
        fail(": cannot put " + temporary.string() + " in its place", error);
    }
    // Anyone else with the folder may have put something in place of the temporary file before the rename.
    if (!StandsAt(*file, path)) {
        file.reset();
        throw std::runtime_error("cannot write " + path.string() + ": what stands there now is not the file that was " +
                                 "written, as something took the place of " + temporary.string());
    }
    file.reset();
    if (linkTarget) {
        std::cerr << path.string() << " was a link to " << linkTarget->string()
                  << "; it is now a file of its own, and what the link led to is left as it was\n";
    }
    // The new file is in place, but whether it stays there after a power cut is not known.
    const int error = Take(WriteStep::SyncFolder, path, [&] { return SyncFolder(folder); });
    if (error != 0 && !IsNotSupported(error)) FailWrite(path, ": cannot sync the folder " + folder.string(), error);
}

bool AppendToFile(const fs::path& path, ByteView bytes, std::size_t limit) {
    const OpenFile file{path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY};
    if (!file.isOpen()) {
        if (errno == ELOOP) throw NotAFileError(path.string() + " is a link, and is not written through");
        if (errno == ENXIO) throw NotAFileError(path.string() + " is a pipe, a socket or a device, not a file");
        Fail("write", path);
    }
    if (RegularSize(file, path, "write") + bytes.size() > limit) return false;
    if (!WriteAll(file, bytes)) Fail("write", path);
    return true;
}

void SetWriteSeam(WriteSeam seam) {
    Seam() = std::move(seam);
}

FolderLock::FolderLock(const fs::path& folder) : _descriptor(Lock(folder)) {}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

TempDir::TempDir(const fs::path& parent) {
    std::string pattern = parent / "inkpaw-XXXXXX";
    if (!::mkdtemp(pattern.data())) Fail("create the folder", pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace inkpaw
