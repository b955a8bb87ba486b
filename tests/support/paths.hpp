#pragma once

#include <filesystem>
#include <string>

namespace inkpaw {

/// The root of the source tree.
std::filesystem::path SourceDir();

/// All that the file holds; empty when there is no such file.
std::string TextOf(const std::filesystem::path& file);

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
