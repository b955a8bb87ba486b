/*
 * Checks that loading a hint file hands on what it decodes, and that a record without lines, or no
 * record at all, adds one line to the log and is still passed back to the caller.
 */
#include "data/load_line_hint.hpp"

#include <gmock/gmock.h>

#include "data/file_asset.hpp"
#include "data/record_file.hpp"
#include "data/sample_records.hpp"
#include "platform/base/log.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {
namespace {

TEST(LoadLineHint, AFileWithoutLinesIsLoggedAndHandedOn) {
    std::vector<std::string> logged;
    const LogCapture capture{[&](LogLevel, std::string_view line) { logged.emplace_back(line); }};
    const auto load = [](const Bytes& file) { return _LoadLineHint{}.LoadDataineHintFromFileData({"0", file}); };

    EXPECT_EQ(load(ToFileBytes(samples::Hints())), samples::Hints());
    EXPECT_THAT(logged, testing::IsEmpty());

    const _DataLineHint noLines{.dataListLineHints = std::vector<std::vector<Vector2>>{}};
    SaveFile absent;
    // 0xc0 is MessagePack's nil: the key is in the file but no record is behind it, so the loader
    // returns nullopt.
    absent.Save("t_keySaveDataLineHint", Bytes{0xc0});
    EXPECT_EQ(load(ToFileBytes(noLines)), noLines);
    EXPECT_EQ(load(absent.ToBytes()), std::nullopt);
    EXPECT_THAT(logged, testing::ElementsAre("file hint null", "file hint null"));
}

}  // namespace
}  // namespace inkpaw
