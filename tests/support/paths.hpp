#pragma once

#include <filesystem>

namespace inkpaw {

/// The root of the source tree.
std::filesystem::path SourceDir();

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
