/*
 * Gives the tool tests a shared fixture, a full sample scene and a matcher for failures. The
 * fixture offers the project's assets, a temporary folder and a data path inside it, and sorts the
 * log into errors and everything else. Tests open scenes from text, let the tools write below the
 * data path and read the level files back. Many expected values in the tests come straight from
 * the sample scene, so a change to it has to be followed there.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/record_file.hpp"
#include "platform/base/log.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/files.hpp"
#include "support/disk.hpp"
#include "support/paths.hpp"
#include "tools/editing_scene.hpp"
#include "tools/level_files.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {

/// A scene, in the form in which the editor saves it, with everything that a cat level can hold.
inline constexpr std::string_view kFullScene = R"({
  "idea": "One of \"everything\".",
  "number": 7,
  "mainCharacter": "Cat",
  "cat": "RubbleDuck",
  "theme": "Park",
  "water": {"keepWidth": true, "rise": 0.3},
  "finish": [0.5, -2],
  "objects": [
    {"tag": "Cat", "position": [2, -1.4], "rotation": 10, "facing": "left"},
    {"tag": "Shape", "position": [1, 2], "points": [
      [0, 0], {"at": [0, 1], "tangent": [0.3, 0.1]}, {"at": [2, 1], "height": 2, "border": "up"},
      {"at": [2, 0], "left": [0, 0.2], "right": [-0.4, 0]}]},
    {"tag": "Ground", "position": [0, -5], "size": [8, 2]},
    {"tag": "BoxMap1", "position": [-2, 1], "scale": [0.5, 2]},
    {"tag": "WoodMap1", "position": [-1, 0], "rotation": -30},
    {"tag": "WoodMap1", "position": [1, 0]},
    {"tag": "WoodMap1", "active": false},
    {"tag": "Axis", "position": [0, 3], "points": [
      [-1, 0], [0, 0.5], [1, 0]]},
    {"tag": "AxisSingle", "position": [2, 3]},
    {"tag": "Water", "position": [0, -3], "scale": [3, 1]},
    {"tag": "Duck", "position": [0, -2.4]},
    {"tag": "ArenaCheckPlayer", "position": [0, -1], "size": [2, 0.8]},
    {"tag": "ArenaDisableDraw", "points": [
      [-2, 2], [-1, 2], [-1, 3]]}
  ],
  "hints": [
    {"points": [
      [0, 0], [1, 0], [1, 1], [0, 1]]},
    {"type": "Circle", "spot": [1, 2]}
  ]
}
)";

/// An empty data folder for the tools, and all that they log.
class Workbench : public testing::Test {
protected:
    EditingScene Open(std::string_view text) { return {ParseScene(text), assets, data}; }

    _DataMap LevelFile(std::string_view number) const {
        // The file is read anew on each call, and `value()` throws if the bytes do not decode, so
        // a damaged file ends the test.
        return FromFileBytes<_DataMap>(ReadFile(LevelFilePath(data, number))).value();
    }

    static void Write(const std::filesystem::path& file, std::string_view text) {
        // Tests also use this for files in folders that do not exist yet, such as those below
        // `data`.
        WriteFileAtomically(file, Bytes{text.begin(), text.end()});
    }

    Assets assets{SourceDir() / "assets"};
    TempDir folder;
    // Only the path is made here, not the folder. Tests rely on this when they take a missing
    // `data` as proof that nothing was written.
    std::filesystem::path data = folder.path() / "assets";
    std::vector<std::string> notes;
    std::vector<std::string> errors;
    // The callback writes into `notes` and `errors`, so the capture is declared after them and is
    // destroyed first. Every level other than Error goes to `notes`.
    LogCapture capture{[this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : notes).emplace_back(line);
    }};
};

inline auto FailsWith(const std::string& text) {
    // It matches a callable, not a value, so the code under test has to be wrapped in a lambda. An
    // exception that does not derive from `std::runtime_error` does not match, whatever its text.
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

}  // namespace inkpaw
