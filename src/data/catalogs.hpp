#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "data/file_asset.hpp"

// The file of level n is entry n % 10 of group n / 10. On disk a catalog is a JSON array of groups, each an array of
// paths below the assets folder. A malformed catalog, or a listed file that is missing, fails when it is loaded.

namespace inkpaw {

inline constexpr int kFilesPerGroup = 10;
/// How large a catalog file may be: far more than a list of every level that the game could hold takes.
inline constexpr std::size_t kMaxCatalogBytes = std::size_t{1} << 20;

struct ListTenFileMap {
    std::vector<FileAsset> arrFileMap;
};

/// The level files, in playing order.
struct _FileMap {
    std::vector<ListTenFileMap> fileMap;

    /// Reads `level-catalog.json`.
    static _FileMap Load(const std::filesystem::path& assetsDir);
    static _FileMap Of(const std::vector<FileAsset>& files);
};

struct ListTenFileLineHint {
    /// Absent (null in the JSON) for a level without a hint file.
    std::vector<std::optional<FileAsset>> arrFileLineHInt;
};

/// The hint files, in the order of their levels.
struct _FileLineHint {
    std::vector<ListTenFileLineHint> fileLintHint;

    /// Reads `hint-catalog.json`.
    static _FileLineHint Load(const std::filesystem::path& assetsDir);
    static _FileLineHint Of(const std::vector<std::optional<FileAsset>>& files);
};

/// The same catalogs with every file read now, as play will read it, and kept in memory, so that what was checked is
/// what is played. A damaged file, or a level that could not be built, throws `std::runtime_error` that names it.
_FileMap ReadEveryFile(const _FileMap& catalog);
_FileLineHint ReadEveryFile(const _FileLineHint& catalog);

}  // namespace inkpaw
