#include "platform/storage/files.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = std::size_t{16} * 1024;

[[noreturn]] void Fail(const char* action, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string{"cannot "} + action + " " + path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    ~OpenFile() {
        if (isOpen()) ::close(_descriptor);
    }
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

// Some file systems cannot sync a folder. The new file is in place by now, so that is no failure of the write.
void SyncFolder(const fs::path& folder) {
    const OpenFile file{folder, O_RDONLY | O_DIRECTORY};
    if (file.isOpen()) ::fsync(file.descriptor());
}

int Lock(const fs::path& folder) {
    MakeFolder(folder);
    OpenFile file{folder, O_RDONLY | O_DIRECTORY};
    if (!file.isOpen() || ::access(folder.c_str(), W_OK) != 0) Fail("write to the folder", folder);
    if (::flock(file.descriptor(), LOCK_EX | LOCK_NB) == 0) return file.Release();
    if (errno != EWOULDBLOCK) Fail("lock the folder", folder);
    throw std::runtime_error("the game is already running with the data folder " + folder.string());
}

}  // namespace

Bytes ReadFile(const fs::path& path) {
    const OpenFile file{path, O_RDONLY};
    if (!file.isOpen()) Fail("read", path);

    Bytes bytes;
    std::array<std::uint8_t, kReadChunk> chunk;
    while (const ssize_t count = ::read(file.descriptor(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, ByteView bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    MakeFolder(folder);

    const fs::path temporary = path.string() + ".tmp";
    const OpenFile file{temporary, O_WRONLY | O_CREAT | O_TRUNC};
    if (!file.isOpen()) Fail("write", path);
    if (!WriteAll(file, bytes) || ::fsync(file.descriptor()) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("write", path, error);
    }
    SyncFolder(folder);
}

FolderLock::FolderLock(const fs::path& folder) : _descriptor(Lock(folder)) {}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "inkpaw-XXXXXX";
    if (!::mkdtemp(pattern.data())) Fail("create the folder", pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace inkpaw
