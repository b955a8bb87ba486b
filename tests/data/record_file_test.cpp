/*
 * Checks the size limits that level and hint files have in both directions. The helpers build
 * records of a chosen size; an oversized one must be refused by the writer and, when written
 * without the limits, by the reader, with the same message. Records right at the limits must
 * survive the round trip.
 */
#include "data/record_file.hpp"

#include <gmock/gmock.h>

#include "data/sample_records.hpp"
#include "data/serializer.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {
namespace {

using testing::ThrowsMessage;

/// The file that a writer without limits would make.
template <class Record>
Bytes UncheckedFile(std::string_view key, const Record& record) {
    // Serializes straight into a save file instead of calling ToFileBytes, which would throw first
    // and leave the reader's own check untested.
    SaveFile file;
    file.Save(key, Serialize(record));
    return file.ToBytes();
}

_DataMap WithPlanks(std::size_t count) {
    _DataMap level = samples::FullLevel();
    level.infowoodMap1s = std::vector(count, samples::PlacedAt(0));
    return level;
}

_DataMap WithOutline(std::size_t points) {
    _DataMap level = samples::FullLevel();
    level.arrPointsArenaDisDrawable = std::vector<Vector2>(points);
    return level;
}

_DataLineHint WithHints(std::size_t lines, std::size_t points) {
    return {std::vector(lines, std::vector<Vector2>(points)), std::vector<Vector2>(lines),
            std::vector(lines, _TypeLineHint::Normal)};
}

TEST(RecordFile, ARecordFarPastAnyRealLevelIsNeitherWrittenNorRead) {
    // The messages count more than the helpers put in, because the sample level brings its own:
    // 10'000 planks and 4 other objects make 10004, and 5'000 outline points and one more make
    // 5001.
    const std::pair<_DataMap, std::string> levels[] = {
        {WithPlanks(10'000), "the level has 10004 objects, and a level file holds at most 255"},
        {WithOutline(5'000), "the level's outlines have 5001 points, and a level file holds at most 4096"},
    };
    for (const auto& [level, why] : levels) {
        EXPECT_THAT([&record = level] { ToFileBytes(record); }, ThrowsMessage<std::runtime_error>(why));
        EXPECT_THAT([&record = level] { FromFileBytes<_DataMap>(UncheckedFile("t_keySaveDataMap", record)); },
                    ThrowsMessage<DecodeError>(why));
    }

    // Each case breaks one limit only: 256 hints of one point have few points, while 2 hints of
    // 3'000 points have 6000 points in few lines.
    const std::pair<_DataLineHint, std::string> hints[] = {
        {WithHints(256, 1), "there are 256 hints, and a hint file holds at most 255"},
        {WithHints(2, 3'000), "the hints have 6000 points, and a hint file holds at most 4096"},
    };
    for (const auto& [hint, why] : hints) {
        EXPECT_THAT([&record = hint] { ToFileBytes(record); }, ThrowsMessage<std::runtime_error>(why));
        EXPECT_THAT([&record = hint] { FromFileBytes<_DataLineHint>(UncheckedFile("t_keySaveDataLineHint", record)); },
                    ThrowsMessage<DecodeError>(why));
    }
}

TEST(RecordFile, TheLargestRecordThatFitsComesBack) {
    // The 4 leaves room for the sample's other objects, so the level holds exactly the maximum.
    const _DataMap level = WithPlanks(kMaxLevelObjects - 4);
    EXPECT_EQ(FromFileBytes<_DataMap>(ToFileBytes(level)), level);
    // The division rounds down: with the limits of 255 and 4096 named above it gives 16 points a
    // line, 4080 in all.
    const _DataLineHint hints = WithHints(kMaxHintLines, kMaxHintPoints / kMaxHintLines);
    EXPECT_EQ(FromFileBytes<_DataLineHint>(ToFileBytes(hints)), hints);
}

}  // namespace
}  // namespace inkpaw
