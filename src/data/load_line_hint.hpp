#pragma once

#include <optional>

#include "data/data_line_hint.hpp"

namespace inkpaw {

class FileAsset;

/// Reads hint files.
class _LoadLineHint {
public:
    /// A record that is absent or has no lines is logged and handed on; a damaged file throws.
    std::optional<_DataLineHint> LoadDataineHintFromFileData(const FileAsset& fileData) const;
};

}  // namespace inkpaw
