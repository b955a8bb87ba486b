/*
 * Checks the way from a level index to the bytes of its file, and that mistakes in the catalogs or
 * files are reported before a level is played. Load reads a catalog and makes sure that the files
 * it lists exist, while ReadEveryFile goes on to open and check what they hold. Tests write small
 * catalogs and files into a temporary folder and then call these two in that order.
 */
#include "data/catalogs.hpp"

#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/convert_to_number.hpp"
#include "data/record_file.hpp"
#include "data/sample_records.hpp"
#include "data/serializer.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogs : public testing::Test {
protected:
    Catalogs() {
        // The two files differ in their one byte, so a test can see which of them was read.
        // Neither is a valid level or hint file.
        WriteFileAtomically(assets.path() / "files/a.bytes", Bytes{1});
        WriteFileAtomically(assets.path() / "files/b.bytes", Bytes{2});
    }

    void List(const json& groups) {
        // Both catalogs get the same groups. Each temporary stream is closed at the end of its
        // statement, so the files are complete before anything loads them.
        std::ofstream{assets.path() / "level-catalog.json"} << groups;
        std::ofstream{assets.path() / "hint-catalog.json"} << groups;
    }

    TempDir assets;
    // A full group; a group with others after it has to have this size.
    const json ten = std::vector<std::string>(10, "files/a.bytes");
};

TEST_F(Catalogs, ALevelIndexLeadsToItsFile) {
    _ConvertToNumber converter;
    // The first number is the group and the second the place in it: 9 is the last file of group 0,
    // and 10 the first of group 1.
    EXPECT_THAT(converter.ConvertNumMapToArray(9, kFilesPerGroup), ElementsAre(0, 9, 0));
    EXPECT_THAT(converter.ConvertNumMapToArray(10, kFilesPerGroup), ElementsAre(1, 0, 0));
    EXPECT_THAT([&] { converter.ConvertNumMapToArray(-1, kFilesPerGroup); },
                ThrowsMessage<std::runtime_error>("num file map must LARGER 0"));

    // The last group may be shorter than ten.
    List(json::array({ten, json::array({"files/a.bytes", "files/b.bytes"})}));
    const FileAsset last = _FileMap::Load(assets.path()).fileMap.at(1).arrFileMap.at(1);
    EXPECT_EQ(last.name(), "b");
    EXPECT_EQ(last.bytes(), Bytes{2});
}

TEST_F(Catalogs, OnlyHintsMayHaveGaps) {
    List(json::parse(R"([[null, "files/b.bytes"]])"));
    const auto hints = _FileLineHint::Load(assets.path()).fileLintHint.at(0).arrFileLineHInt;
    EXPECT_FALSE(hints.at(0));
    EXPECT_EQ(hints.at(1).value().bytes(), Bytes{2});
    // The same listing is refused as a level catalog because of its null.
    EXPECT_THROW(_FileMap::Load(assets.path()), std::runtime_error);
}

TEST_F(Catalogs, AMistakeIsFoundWhenLoadingNotWhenTheLevelIsReached) {
    const auto load = [&] { _FileMap::Load(assets.path()); };
    // A short group in front of another would shift every later level, as an index is split by
    // tens.
    List(json::array({json::array({"files/a.bytes"}), ten}));
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("ten files")));
    List(json::parse(R"([["files/c.bytes"]])"));
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("c.bytes is missing")));
}

/// A level file as a damaged or careless writer might leave it, past the checks of our own.
Bytes LevelFileOf(const _DataMap& level) {
    // Packs the level without going through ToFileBytes, so that broken values reach the reader.
    SaveFile file;
    file.Save("t_keySaveDataMap", Serialize(level));
    return file.ToBytes();
}

TEST_F(Catalogs, EveryFileIsReadAtTheStartAndADamagedOneIsNamedThere) {
    _DataMap withoutDog = samples::FullLevel();
    withoutDog.dataThirstyDogOnMap.reset();
    _DataMap unknownTheme = samples::FullLevel();
    unknownTheme.typeThemeTexture = _TypeThemeTexture::Null;
    _DataMap shortSpline = samples::FullLevel();
    // The other lists of the spline keep their length, and only this one no longer matches them.
    shortSpline.dataSplinesShapeInScene->front().heightDotSpline->clear();
    _DataMap planks = samples::FullLevel();
    // Together with four other objects of the sample, this gives the 10004 of the message.
    planks.infowoodMap1s = std::vector(10'000, samples::PlacedAt(0));
    _DataMap unknownCat = samples::FullLevel();
    unknownCat.typeMainCharacter = _TypeMainCharacter::Cat;
    unknownCat.dataCatOnMap->typeCat = static_cast<_TypeCat>(3);
    _DataMap lostDuck = samples::FullLevel();
    lostDuck.infoDuck->pos.y = std::numeric_limits<float>::quiet_NaN();
    _DataMap farShape = samples::FullLevel();
    // A finite number, so it is the limit on distance that catches it and not the check for
    // numbers.
    farShape.dataSplinesShapeInScene->front().posDotSpline->front().x = 1e30f;
    const Bytes good = ToFileBytes(samples::FullLevel());
    // Each entry pairs the bytes of a damaged file with words that its message must contain.
    const std::pair<Bytes, std::string> damages[] = {
        {Bytes(good.begin(), good.end() - 20), "the data ends in the middle of a value"},
        {ToFileBytes(samples::Hints()), "it is not a level file"},
        {LevelFileOf(withoutDog), "has no thirsty dog"},
        {LevelFileOf(unknownTheme), "the theme 4 is unknown"},
        {LevelFileOf(shortSpline), "a spline of the level has a list that is too short"},
        {LevelFileOf(planks), "10004 objects"},
        {LevelFileOf(unknownCat), "dataCatOnMap.typeCat 3 is no kind of cat"},
        {LevelFileOf(lostDuck), "infoDuck.pos.y is not a number"},
        {LevelFileOf(farShape),
         "dataSplinesShapeInScene[0].posDotSpline[0].x is 1e+30, and no level reaches past 10000"},
    };
    // The first file is good, so the message has to name the second one and not just the catalog.
    WriteFileAtomically(assets.path() / "files/a.bytes", good);
    List(json::array({json::array({"files/a.bytes", "files/b.bytes"})}));
    for (const auto& [bytes, what] : damages) {
        WriteFileAtomically(assets.path() / "files/b.bytes", bytes);
        // Loading outside the expectation shows that the catalog alone is accepted; the damage is
        // found only when the files are read.
        const _FileMap catalog = _FileMap::Load(assets.path());
        EXPECT_THAT([&] { ReadEveryFile(catalog); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr((assets.path() / "files/b.bytes").string() + ": "), HasSubstr(what))));
    }
}

TEST_F(Catalogs, WhatWasCheckedIsWhatIsPlayed) {
    WriteFileAtomically(assets.path() / "files/a.bytes", ToFileBytes(samples::FullLevel()));
    WriteFileAtomically(assets.path() / "files/b.bytes", ToFileBytes(samples::Hints()));
    List(json::array({json::array({"files/a.bytes"})}));
    const _FileMap levels = ReadEveryFile(_FileMap::Load(assets.path()));
    // Replaces the hint catalog written by List, which names the level file and would fail as
    // hints.
    std::ofstream{assets.path() / "hint-catalog.json"} << R"([[null, "files/b.bytes"]])";
    const _FileLineHint hints = ReadEveryFile(_FileLineHint::Load(assets.path()));
    // With the files gone, the bytes compared below can only come from what was read during the
    // check.
    std::filesystem::remove_all(assets.path() / "files");

    EXPECT_EQ(FromFileBytes<_DataMap>(levels.fileMap.at(0).arrFileMap.at(0).bytes()), samples::FullLevel());
    EXPECT_FALSE(hints.fileLintHint.at(0).arrFileLineHInt.at(0));
    EXPECT_EQ(FromFileBytes<_DataLineHint>(hints.fileLintHint.at(0).arrFileLineHInt.at(1)->bytes()), samples::Hints());
}

TEST_F(Catalogs, ADamagedHintFileIsNamedAtTheStart) {
    // The gap in front is passed over, and the fixture's single byte is what fails.
    std::ofstream{assets.path() / "hint-catalog.json"} << R"([[null, "files/a.bytes"]])";
    EXPECT_THAT([&] { ReadEveryFile(_FileLineHint::Load(assets.path())); },
                ThrowsMessage<std::runtime_error>(HasSubstr("files/a.bytes: ")));

    _DataLineHint farSpot = samples::Hints();
    // Infinity is reported in the same words as a value that is not a number. The index 1 in the
    // message is the last spot of the sample.
    farSpot.posLineHint->back().y = -std::numeric_limits<float>::infinity();
    WriteFileAtomically(assets.path() / "files/a.bytes", ToFileBytes(farSpot));
    EXPECT_THAT([&] { ReadEveryFile(_FileLineHint::Load(assets.path())); },
                ThrowsMessage<std::runtime_error>(HasSubstr("files/a.bytes: posLineHint[1].y is not a number")));
}

}  // namespace
}  // namespace inkpaw
