/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of one
 * object, which is why it cannot be copied.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace inkpaw {

/// A new empty folder, removed with all that it holds when this ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "inkpaw-XXXXXX").string();
        // `mkdtemp` writes the chosen name over the X's in place, so it needs a mutable buffer.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        _path = pattern;
    }
    ~TempDir() {
        // A destructor must not throw, so a failed removal is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace inkpaw
