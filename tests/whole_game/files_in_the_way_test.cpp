/*
 * Replaces each file that a reader needs, one at a time, with a pipe, a link, a folder or an
 * oversized file, and checks that the reader throws one line with the path in it. Everything
 * happens in a temporary copy of the assets, and each file is put back before the next has its
 * turn, because some readers go through a catalog that must be intact.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/catalogs.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/render/picture.hpp"
#include "platform/skeleton/skeleton_data.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/config.hpp"
#include "platform/storage/save_file.hpp"
#include "support/in_the_way.hpp"
#include "support/paths.hpp"
#include "tools/level_files.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A file that the game or the editor reads, and the reading.
struct Reader {
    const char* file;
    // The reader's own cap in bytes, handed to Put along with the kind of obstacle.
    std::size_t limit;
    // Gets the folder and loads everything anew on each call, so nothing read earlier can hide the
    // obstacle.
    std::function<void(const fs::path& assets)> read;
};

TEST(FilesInTheWay, EveryShippedFileThatIsNoFileIsRefusedInALineThatNamesItAndNeverWaitedOnOrReadWithoutEnd) {
    const TempDir assets;
    fs::copy(SourceDir() / "assets", assets.path(), fs::copy_options::recursive);
    // This level lies outside the assets, so it is copied in for the loop to treat like the
    // others.
    fs::copy_file(SourceDir() / "levels/00.json", assets.path() / "00.json");
    const std::vector<Reader> readers{
        {"settings.json", Config::kMaxBytes, [](const fs::path& dir) { Assets{dir}; }},
        {"level-catalog.json", kMaxCatalogBytes, [](const fs::path& dir) { _FileMap::Load(dir); }},
        {"hint-catalog.json", kMaxCatalogBytes, [](const fs::path& dir) { _FileLineHint::Load(dir); }},
        {"Resources/fileMapFixing/0.bytes", SaveFile::kMaxBytes,
         [](const fs::path& dir) { ReadEveryFile(_FileMap::Load(dir)); }},
        {"Resources/fileHintMap/0.bytes", SaveFile::kMaxBytes,
         [](const fs::path& dir) { ReadEveryFile(_FileLineHint::Load(dir)); }},
        {"Resources/fileMapFixing/1.bytes", SaveFile::kMaxBytes,
         [](const fs::path& dir) { OpenRecordFile(dir / "Resources/fileMapFixing/1.bytes"); }},
        {"art/icon.svg", kMaxPictureBytes, [](const fs::path& dir) { Assets{dir}.GetPicture("icon"); }},
        {"skeletons/bull_dog.json", SkeletonData::kMaxFileBytes,
         [](const fs::path& dir) { Assets{dir}.GetSkeleton("bull_dog"); }},
        {"sound/click.ogg", AudioClip::kMaxBytes, [](const fs::path& dir) { Assets{dir}.GetClip("click"); }},
        {"00.json", kMaxSceneFileBytes, [](const fs::path& dir) { ReadSceneFile(dir / "00.json"); }},
    };
    for (const Reader& reader : readers) {
        const fs::path file = assets.path() / reader.file;
        const fs::path kept = file.string() + ".kept";
        // Moved aside within the same folder, as in settings.json.kept, to free the name.
        fs::rename(file, kept);
        for (const InTheWay what :
             {InTheWay::Pipe, InTheWay::LinkToZeros, InTheWay::LinkLoop, InTheWay::Folder, InTheWay::Oversized}) {
            Put(what, file, reader.limit);
            const Outcome outcome = RunGuarded([&] { reader.read(assets.path()); });
            // These are expectations and not assertions, so after a failure the loop still clears
            // the obstacle and restores the file.
            EXPECT_EQ(outcome.kind, Outcome::Threw) << reader.file << " as " << ToString(what);
            EXPECT_THAT(outcome.message, HasSubstr(file.string())) << reader.file << " as " << ToString(what);
            EXPECT_EQ(std::ranges::count(outcome.message, '\n'), 0) << outcome.message;
            // Removes a link itself and not its target, and frees the path for the next obstacle.
            fs::remove(file);
        }
        fs::rename(kept, file);
    }
}

}  // namespace
}  // namespace inkpaw
