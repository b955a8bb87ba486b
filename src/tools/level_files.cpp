/*
 * Builds the paths of level and hint files from a data folder and a number, and opens such files
 * for a record to be stored. The path functions take their text as it is, so text from outside has
 * to pass IsFileNumber first.
 */
#include "tools/level_files.hpp"

#include <string>

#include "data/key_data_game.hpp"
#include "data/record_file.hpp"

namespace inkpaw {

namespace fs = std::filesystem;

fs::path LevelFilesFolder(const fs::path& dataFolder) {
    return dataFolder / "Resources/fileMapFixing/";
}

fs::path LevelFilePath(const fs::path& dataFolder, std::string_view number) {
    return LevelFilesFolder(dataFolder) / (std::string{number} + ".bytes");
}

fs::path HintFilePath(const fs::path& dataFolder, std::string_view number) {
    return dataFolder / "Resources/fileHintMap" / (std::string{number} + ".bytes");
}

// Accepts 12 and 007, but refuses empty text, -1, 1.5 and ../7, which keeps separators and dots
// out of file names.
bool IsFileNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

SaveFile OpenRecordFile(const fs::path& path) {
    try {
        return SaveFile{path};
    } catch (const DecodeError& error) {
        // Keeps the exception's type, so callers that handle DecodeError still do, and adds the
        // path.
        throw DecodeError(path.string() + " is damaged (" + error.what() + "); delete it to write a new one");
    }
}

SaveFile LevelFileHolding(const fs::path& path, const _DataMap& level) {
    SaveFile file = OpenRecordFile(path);
    // Stored under its key in what the file already holds; the caller writes it out with Sync, as
    // ResaveDataMap does.
    file.Save(_KeyDataGame::keySaveDataMap, RecordBytes(level));
    return file;
}

}  // namespace inkpaw
