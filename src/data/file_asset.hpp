#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <variant>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// A raw file of the game, on disk or in memory.
class FileAsset {
public:
    /// Named after the file, without folder and ending. It is read at each call of `bytes`.
    explicit FileAsset(const std::filesystem::path& path) : _name(path.stem().string()), _source(path) {}
    FileAsset(std::string name, Bytes bytes) : _name(std::move(name)), _source(std::move(bytes)) {}

    const std::string& name() const { return _name; }
    /// Empty for a file in memory.
    std::filesystem::path path() const;
    Bytes bytes() const;
    /// The path of a file on disk, the name of one in memory.
    std::string where() const;
    /// The same file, read now and kept in memory.
    FileAsset Loaded() const { return {_name, bytes()}; }

private:
    std::string _name;
    std::variant<std::filesystem::path, Bytes> _source;
};

}  // namespace inkpaw
