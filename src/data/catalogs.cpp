/*
 * Turns the two JSON catalogs into lists of file handles in groups of ten, and can read every
 * listed file ahead of play. `ReadCatalog` checks the groups and flattens them, and `InGroups`
 * cuts the flat list up again, so `Of` can also take a list that came from elsewhere.
 * `ReadEveryFile` walks a finished catalog and builds a second one in the same order, whose files
 * are in memory and have passed their checks.
 */
#include "data/catalogs.hpp"

#include <nlohmann/json.hpp>

#include "data/record_file.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_text.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

template <class Group, class File>
std::vector<Group> InGroups(const std::vector<File>& files, std::vector<File> Group::*entries) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Entry 0 always opens a group, so `back()` is valid; 23 files give groups of 10, 10 and
        // 3, and no files give no group.
        if (i % kFilesPerGroup == 0) groups.emplace_back();
        (groups.back().*entries).push_back(files[i]);
    }
    return groups;
}

template <class File>
File ListedFile(const json& entry, const fs::path& assetsDir) {
    // Only a hint may be null; for a level file the null reaches `get<std::string>`, which throws.
    if constexpr (std::is_same_v<File, std::optional<FileAsset>>) {
        if (entry.is_null()) return std::nullopt;
    }
    const fs::path path = assetsDir / entry.get<std::string>();
    // What stands there in place of a file is named when it is read.
    if (!fs::exists(fs::symlink_status(path)))
        throw std::runtime_error("the listed file " + path.string() + " is missing");
    return FileAsset{path};
}

template <class File>
std::vector<File> ReadCatalog(const fs::path& assetsDir, const char* name) {
    const Bytes text = ReadFile(assetsDir / name, kMaxCatalogBytes);
    try {
        std::vector<File> files;
        for (const auto& group : ParseJson(text).get<std::vector<json::array_t>>()) {
            // The count so far is a multiple of ten unless an earlier group fell short: with
            // groups of 10, 3 and 10 the third finds 13 files and throws.
            if (group.empty() || group.size() > kFilesPerGroup || files.size() % kFilesPerGroup != 0) {
                throw std::runtime_error("every group must hold ten files, and the last one to ten");
            }
            for (const json& entry : group) files.push_back(ListedFile<File>(entry, assetsDir));
        }
        return files;
    } catch (const std::exception& error) {
        throw std::runtime_error((assetsDir / name).string() + ": " + error.what());
    }
}

template <class Read>
FileAsset ReadNow(const FileAsset& file, Read read) {
    try {
        FileAsset loaded = file.Loaded();
        // Called only for what it throws; the bytes returned below are the very ones it checked.
        read(loaded.bytes());
        return loaded;
    } catch (const NotAFileError&) {
        // It names the file already.
        throw;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.where() + ": " + error.what());
    }
}

}  // namespace

_FileMap _FileMap::Load(const fs::path& assetsDir) {
    return Of(ReadCatalog<FileAsset>(assetsDir, "level-catalog.json"));
}

_FileMap _FileMap::Of(const std::vector<FileAsset>& files) {
    return {InGroups(files, &ListTenFileMap::arrFileMap)};
}

_FileLineHint _FileLineHint::Load(const fs::path& assetsDir) {
    return Of(ReadCatalog<std::optional<FileAsset>>(assetsDir, "hint-catalog.json"));
}

_FileLineHint _FileLineHint::Of(const std::vector<std::optional<FileAsset>>& files) {
    return {InGroups(files, &ListTenFileLineHint::arrFileLineHInt)};
}

_FileMap ReadEveryFile(const _FileMap& catalog) {
    _FileMap loaded;
    for (const ListTenFileMap& group : catalog.fileMap) {
        auto& files = loaded.fileMap.emplace_back().arrFileMap;
        for (const FileAsset& file : group.arrFileMap) {
            files.push_back(ReadNow(file, [](ByteView bytes) { RequirePlayable(FromFileBytes<_DataMap>(bytes)); }));
        }
    }
    return loaded;
}

_FileLineHint ReadEveryFile(const _FileLineHint& catalog) {
    _FileLineHint loaded;
    for (const ListTenFileLineHint& group : catalog.fileLintHint) {
        auto& files = loaded.fileLintHint.emplace_back().arrFileLineHInt;
        for (const std::optional<FileAsset>& file : group.arrFileLineHInt) {
            if (!file) {
                // An empty slot keeps later hints at the index of their level.
                files.emplace_back();
                continue;
            }
            files.emplace_back(
                ReadNow(*file, [](ByteView bytes) { RequireInReach(FromFileBytes<_DataLineHint>(bytes)); }));
        }
    }
    return loaded;
}

}  // namespace inkpaw
