/*
 * Serves one raw file from either of two sources, telling them apart by the alternative that
 * `_source` holds.
 */
#include "data/file_asset.hpp"

#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {

Bytes FileAsset::bytes() const {
    // A file on disk is read under the save-file limit; bytes in memory are copied out.
    if (const auto* path = std::get_if<std::filesystem::path>(&_source)) return ReadFile(*path, SaveFile::kMaxBytes);
    return std::get<Bytes>(_source);
}

std::filesystem::path FileAsset::path() const {
    const auto* path = std::get_if<std::filesystem::path>(&_source);
    return path ? *path : std::filesystem::path{};
}

std::string FileAsset::where() const {
    if (const auto* path = std::get_if<std::filesystem::path>(&_source)) return path->string();
    return _name;
}

}  // namespace inkpaw
