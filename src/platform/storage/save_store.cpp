#include "platform/storage/save_store.hpp"

#include <iostream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/storage/store_check.hpp"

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
        // A link that leads nowhere is there all the same.
        if (fs::exists(fs::symlink_status(aside))) continue;
        fs::rename(path, aside);
        return aside;
    }
}

/// Throws when the bytes cannot be read, or are not a store.
std::optional<SaveFile> Read(const fs::path& path) {
    const std::optional<Bytes> bytes = ReadRegularFile(path, SaveStore::kMaxBytes);
    if (!bytes) return std::nullopt;
    return SaveFile{WithoutCheck(*bytes)};
}

/// Nothing when there is no store, or it has been set aside. A file that cannot be read for want of permission, or
/// through a failing disk, throws: it may well be whole, and must not give way to an older copy.
std::optional<SaveFile> ReadOrSetAside(const fs::path& path) {
    std::string fault;
    try {
        return Read(path);
    } catch (const NotAFileError& error) {
        fault = error.what();
    } catch (const DecodeError& error) {
        fault = path.string() + " cannot be read (" + error.what() + ")";
    }
    Report(fault + "; it is kept as " + SetAside(path).string());
    return std::nullopt;
}

}  // namespace

SaveStore::SaveStore(const fs::path& dataDir)
    : _lock(dataDir), _storePath(dataDir / kStoreName), _copyPath(dataDir / kCopyName) {
    if (std::optional<SaveFile> store = ReadOrSetAside(_storePath)) {
        _file = *store;
        _opened = std::move(store);
    } else if (const std::optional<SaveFile> copy = ReadOrSetAside(_copyPath)) {
        _file = *copy;
        Write();
        Report("the saved game was restored from " + _copyPath.string());
    }
}

void SaveStore::SaveTogether(const std::function<void()>& saves) {
    if (_isCollecting) return saves();

    const SaveFile onDisk = _file;
    _isCollecting = true;
    try {
        saves();
        if (_file != onDisk) Write();
    } catch (...) {
        _file = onDisk;
        _isCollecting = false;
        const auto undos = std::exchange(_undos, {});
        for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
        throw;
    }
    _isCollecting = false;
    _undos.clear();
}

void SaveStore::UndoUnlessSaved(std::function<void()> undo) {
    if (!_isCollecting) throw std::logic_error("a value held in memory can be taken back only within a group of saves");
    _undos.push_back(std::move(undo));
}

// A full disk must not keep the player from a store that is sound.
void SaveStore::KeepCopy() {
    if (!_opened) return;
    try {
        WriteFileAtomically(_copyPath, WithCheck(_opened->ToBytes()));
        _copy = std::move(_opened);
    } catch (const std::runtime_error& error) {
        Report(error.what());
    }
    _opened.reset();
}

void SaveStore::Write() const {
    const Bytes stored = WithCheck(_file.ToBytes());
    if (stored.size() > kMaxBytes)
        throw std::runtime_error("cannot write " + _storePath.string() + ": it is too large");
    WriteFileAtomically(_storePath, stored);
}

const SaveFile& SaveStore::copy() const {
    if (_copy) return *_copy;
    try {
        _copy = Read(_copyPath).value_or(SaveFile{});
    } catch (const std::runtime_error& error) {
        Report(std::string{"the copy cannot help: "} + error.what());
        _copy.emplace();
    }
    return *_copy;
}

void SaveStore::ReportDamage(std::string_view key, std::string_view what, bool isInCopy,
                             std::string_view withoutCopy) const {
    Report(fmt::format("the saved value \"{}\" {} and is {}", key, what,
                       isInCopy ? "taken from " + _copyPath.string() : std::string{withoutCopy}));
}

}  // namespace inkpaw
