#pragma once

#include <filesystem>

#include "platform/storage/bytes.hpp"

// Every failure here is a std::runtime_error of one line that names the file.

namespace inkpaw {

Bytes ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. A kill or power cut at any moment leaves the old file or the new.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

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
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace inkpaw
