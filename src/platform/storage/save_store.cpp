#include "platform/storage/save_store.hpp"

#include <iostream>
#include <optional>

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "save.dat";
constexpr const char* kCopyName = "save.bak";

// Not through the log, which is off in a player's game: whoever looks for lost progress must find these lines.
void Report(const std::string& message) {
    std::cerr << message << '\n';
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path aside = path.string() + ".damaged-" + std::to_string(number);
        if (fs::exists(aside)) continue;
        fs::rename(path, aside);
        return aside;
    }
}

std::optional<SaveFile> ReadOrSetAside(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        return SaveFile{path};
    } catch (const std::runtime_error& error) {
        Report(path.string() + " cannot be read (" + error.what() + "); it is kept as " + SetAside(path).string());
        return std::nullopt;
    }
}

// A full disk must not keep the player from a store that is sound.
void KeepCopy(const SaveFile& file, const fs::path& copyPath) {
    try {
        WriteFileAtomically(copyPath, file.ToBytes());
    } catch (const std::runtime_error& error) {
        Report(error.what());
    }
}

SaveFile Open(const fs::path& dataDir) {
    const fs::path storePath = dataDir / kStoreName;
    const fs::path copyPath = dataDir / kCopyName;
    if (const auto store = ReadOrSetAside(storePath)) {
        KeepCopy(*store, copyPath);
        return *store;
    }
    if (const auto copy = ReadOrSetAside(copyPath)) {
        WriteFileAtomically(storePath, copy->ToBytes());
        Report("the saved game was restored from " + copyPath.string());
    }
    return SaveFile{storePath};
}

}  // namespace

SaveStore::SaveStore(const fs::path& dataDir) : _lock(dataDir), _file(Open(dataDir)) {}

void SaveStore::SaveTogether(const std::function<void()>& saves) {
    if (_isCollecting) return saves();

    const SaveFile onDisk = _file;
    _isCollecting = true;
    try {
        saves();
        if (_file != onDisk) _file.Sync();
    } catch (...) {
        _file = onDisk;
        _isCollecting = false;
        throw;
    }
    _isCollecting = false;
}

void SaveStore::ReportWrongType(std::string_view key) {
    Report("the saved value \"" + std::string{key} + "\" has the wrong type and is reset");
}

}  // namespace inkpaw
