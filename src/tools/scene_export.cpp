/*
 * Turns scenes into level and hint records and, on export, into their files. A description is
 * built up as an editing scene, its level writer is armed, and a first pass makes the records
 * while errors in the log are collected; any of them becomes an exception. ExportScene saves after
 * that pass has succeeded, and reports failures and warnings as lines of text.
 */
#include "tools/scene_export.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "data/record_file.hpp"
#include "platform/storage/assets.hpp"
#include "tools/editing_scene.hpp"
#include "tools/log_text.hpp"
#include "tools/save_map.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

void SetUp(_SaveMap& writer) {
    writer.SetupResolver();
    // The finish has to be read before the record is made, because the cat's part copies it.
    if (writer.hasFinishMarker()) writer.GetPosFinishCat();
}

LevelRecords MakeRecords(EditingScene& scene) {
    std::vector<std::string> errors;
    // The writers log a mistake and go on, so the log is where their errors are found. The capture
    // refers to `errors` and is declared after it, so that it is destroyed first.
    const LogCapture capture{[&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.push_back(LogText::Parse(level, line).text);
    }};

    SetUp(scene.writer());
    LevelRecords records{scene.writer()._numMap, scene.writer().MakeDataMap(), std::nullopt};
    if (!scene.hintWriter()._tableListDataPosLineHint.empty()) records.hint = scene.hintWriter().MakeDataLineHint();
    if (auto why = WhyTooLarge(records.map)) errors.push_back(*why);
    if (auto why = records.hint ? WhyTooLarge(*records.hint) : std::nullopt) errors.push_back(*why);
    if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "; ")));
    return records;
}

/// Another scene in the same folder with the number, if any. A scene that cannot be read holds no number.
std::optional<fs::path> OtherSceneNumbered(const fs::path& sceneFile, int number) {
    std::vector<fs::path> others;
    std::error_code unreadable;
    // A bare name such as "a.json" has an empty parent path, which stands for the current folder.
    const fs::path folder = sceneFile.parent_path().empty() ? fs::path{"."} : sceneFile.parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator{folder, unreadable}) {
        if (entry.path().extension() != ".json" || fs::equivalent(entry.path(), sceneFile, unreadable)) continue;
        try {
            if (ReadSceneFile(entry.path()).number == number) others.push_back(entry.path());
        } catch (const std::runtime_error&) {
        }
    }
    if (others.empty()) return std::nullopt;
    // The order of a directory's entries is unspecified; taking the smallest path gives the same
    // answer whatever the order.
    return std::ranges::min(others);
}

/// Runs `step` and puts the scene file's name in front of whatever goes wrong in it.
template <class Step>
auto InScene(const fs::path& sceneFile, Step step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(sceneFile.string() + ": " + error.what());
    }
}

}  // namespace

LevelRecords RecordsOfScene(const fs::path& sceneFile, Assets& assets) {
    // The reader names the file itself.
    const SceneDescription description = ReadSceneFile(sceneFile);
    return InScene(sceneFile, [&] {
        EditingScene scene{description, assets, assets.folder()};
        return MakeRecords(scene);
    });
}

LevelRecords RecordsOfScene(const SceneDescription& description, Assets& assets) {
    EditingScene scene{description, assets, assets.folder()};
    return MakeRecords(scene);
}

bool ExportScene(const fs::path& sceneFile, Assets& assets, const fs::path& dataFolder, std::ostream& report,
                 bool mayReplace) {
    const LogCapture capture{[&](LogLevel level, std::string_view line) {
        const LogText text = LogText::Parse(level, line);
        if (text.isWarning()) report << "warning: " << sceneFile.string() << ": " << text.text << '\n';
    }};
    try {
        const SceneDescription description = ReadSceneFile(sceneFile);
        InScene(sceneFile, [&] {
            // With `mayReplace` the other scenes are not read at all.
            const std::optional<fs::path> other =
                mayReplace ? std::nullopt : OtherSceneNumbered(sceneFile, description.number);
            if (other) {
                throw std::runtime_error(
                    fmt::format("{} has the number {} too, and exporting would replace its files "
                                "(--replace does so all the same)",
                                other->string(), description.number));
            }
            EditingScene scene{description, assets, dataFolder};
            // The writers save in spite of an error, so a dry run comes first.
            const LevelRecords records = MakeRecords(scene);
            // MakeRecords has armed this save through SetUp; without that the call would do
            // nothing. It makes the record from the scene once more.
            scene.writer().DoSaveMap();
            // A scene without hint rows writes no hint file. Otherwise the hint takes the level's
            // number, which has to be set before the save because an empty one is refused.
            if (records.hint) {
                scene.hintWriter()._numLineHint = std::to_string(records.number);
                scene.hintWriter().SaveDataLineHint();
            }
        });
        return true;
    } catch (const std::runtime_error& error) {
        // InScene has already put the scene file's name in front of what went wrong in its step.
        report << "error: " << error.what() << '\n';
        return false;
    }
}

}  // namespace inkpaw
