/*
 * Decodes a hint file and logs when it has nothing to show.
 */
#include "data/load_line_hint.hpp"

#include "data/file_asset.hpp"
#include "data/record_file.hpp"
#include "platform/base/log.hpp"

namespace inkpaw {

std::optional<_DataLineHint> _LoadLineHint::LoadDataineHintFromFileData(const FileAsset& fileData) const {
    auto hints = FromFileBytes<_DataLineHint>(fileData.bytes());
    // The test for a missing record comes first because the other one dereferences it.
    if (!hints || OrEmpty(hints->dataListLineHints).empty()) Log::Error("file hint null");
    return hints;
}

}  // namespace inkpaw
