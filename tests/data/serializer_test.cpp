/*
 * Pins down the stored format of the records: MessagePack arrays with fields in a fixed order,
 * packed in LZ4 frames. Exact bytes and a second MessagePack implementation check the writer, and
 * hand-made hex checks the reader on other number forms, shorter and longer records and other
 * frames. The last tests feed it broken, deeply nested, overlong, cut and altered input, which
 * must end in a DecodeError or a plain refusal.
 */
#include "data/serializer.hpp"

#include <gmock/gmock.h>
#include <lz4.h>
#include <nlohmann/json.hpp>

#include "data/sample_records.hpp"
#include "fuzz/stored_bytes.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using samples::Hex;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kCorrupted = "LZ4 block is corrupted, or invalid length has been given.";

// The JSON library's own MessagePack code stands in for other writers and readers.
template <class Record>
json Layout(const Record& record) {
    return json::from_msgpack(Unframe(Serialize(record)));
}

TEST(Serializer, WritesTheExactBytesOfTheFormat) {
    // 93 opens an array of three fields, and ca marks a big-endian 32-bit float, so ca 3f 80 00 00
    // is 1. The rotation is stored with its 1 last.
    EXPECT_EQ(Unframe(Serialize(_InfoAGameobjectOnMap{{1, 2}, kNoRotation, {1, 1}})),
              Hex("93 92 ca 3f 80 00 00 ca 40 00 00 00 94 ca 00 00 00 00 ca 00 00 00 00 ca 00 00 00 00 ca 3f 80 00 00 "
                  "92 ca 3f 80 00 00 ca 3f 80 00 00"));
    // A byte list is an array of numbers, not a binary block: 2 fits in one byte, 200 needs the
    // prefix cc. An empty list is 90 and an unset one is c0.
    EXPECT_EQ(Unframe(Serialize(_DataSkinTypeBuy{Bytes{2, 200}, Bytes{}})), Hex("94 92 02 cc c8 90 c0 c0"));

    const Bytes absent = Serialize(std::optional<_DataSkinTypeBuy>{});
    // The frame is an array of two: an extension of type 0x62 that holds the unpacked length 1,
    // then a binary block of 2 bytes. In the block, the LZ4 token 10 announces one literal, which
    // is the nil c0.
    EXPECT_EQ(absent, Hex("92 d4 62 01 c6 00 00 00 02 10 c0"));
    EXPECT_EQ(Deserialize<_DataSkinTypeBuy>(absent), std::nullopt);
}

TEST(Serializer, EveryFieldStandsInItsPlaceAndComesBack) {
    EXPECT_EQ(Layout(samples::FullLevel()), json::parse(R"([
        [[[1,2], [[3,4]], [[5,6,7]], [[8,9,10]], [0.5], [2], [200]]],
        [[[11,0],[0,0,0,1],[1,1]]],
        [[[12,0],[0,0,0,1],[1,1]]],
        [[[13,0],[0,0,0,1],[1,1]], 4, [14,15]],
        [[[16,0],[0,0,0,1],[1,1]], 0.25, true],
        [[17,0],[0,0,0,1],[1,1]],
        [[[18,0],[0,0,0,1],[1,1]], [19,20]],
        [[21,22]],
        [[23,24], [25,26]],
        [[27,28]],
        [[[29,30], [[0,0], null, null, null, null, null, null]]],
        3,
        [],
        [[[31,0],[0,0,0,1],[1,1]]],
        2,
        [true, [[32,0],[0,0,0,1],[1,1]]],
        [[[33,0],[0,0,0,1],[1,1]]]])"));
    EXPECT_EQ(Layout(samples::Hints()), json::parse("[[[[0,0],[1,-1]], []], [[0,0],[1.5,-2]], [0,1]]"));
    EXPECT_EQ(Layout(_DataSkinTypeBuy{Bytes{1}, Bytes{2}, Bytes{3}, Bytes{4}}), json::parse("[[1],[2],[3],[4]]"));

    EXPECT_EQ(FromFileBytes<_DataMap>(ToFileBytes(samples::FullLevel())), samples::FullLevel());
    EXPECT_EQ(FromFileBytes<_DataMap>(ToFileBytes(_DataMap{})), _DataMap{});
    // The hint file is sound but stores its record under another key, so the lookup by key is what
    // fails.
    EXPECT_THAT([] { FromFileBytes<_DataMap>(ToFileBytes(samples::Hints())); },
                ThrowsMessage<DecodeError>(HasSubstr("\"t_keySaveDataMap\" was not found")));
}

TEST(Serializer, ADictionaryIsAMap) {
    const std::map<std::string, int> timers{{"start", 86'400}, {"idle", -30}};
    EXPECT_EQ(Layout(timers), json(timers));
    EXPECT_EQ((Deserialize<std::map<std::string, int>>(Serialize(timers))), timers);
}

TEST(Serializer, ReadsRecordsOfOlderAndNewerVersions) {
    json stored = Layout(samples::FullLevel());
    // Index 4 is the water record. The value added behind its known fields holds text, numbers,
    // nil, binary and an extension, and the reader has to step over the whole of it to find the
    // next field in its place.
    stored[4].push_back({{"later", {"text", -1, 2.5, nullptr, json::binary({1, 2}), json::binary({3}, 7)}}});
    stored.push_back("an eighteenth");
    Bytes withTail = json::to_msgpack(stored);
    // MessagePack never uses 0xc1, so the read succeeds only if it stops at the end of the record.
    withTail.push_back(0xc1);
    EXPECT_EQ(Deserialize<_DataMap>(withTail), samples::FullLevel());

    // Cuts the last two of the 17 fields, as in a record written before they existed; they must
    // come back unset.
    stored.erase(stored.begin() + 15, stored.end());
    _DataMap older = samples::FullLevel();
    older.dataBoxMilk = std::nullopt;
    older.dataThirstyDogOnMap = std::nullopt;
    EXPECT_EQ(Deserialize<_DataMap>(json::to_msgpack(stored)), older);
}

TEST(Serializer, TakesNumbersAndVectorsInEveryForm) {
    // Each value is put in the second field of a water record whose first field is nil. The
    // prefixes cover small integers, 16-bit and 64-bit ones and a double; cf 80 and seven zeros is
    // 2^63, which fits only an unsigned 64-bit integer.
    const std::pair<std::string, float> floats[] = {
        {"03", 3},
        {"fd", -3},
        {"cd 01 00", 256},
        {"d1 ff 00", -256},
        {"d3 ff ff ff ff ff ff ff fe", -2},
        {"cf 80 00 00 00 00 00 00 00", 0x1p63f},
        {"cb 3f f8 00 00 00 00 00 00", 1.5f},
    };
    for (const auto& [hex, value] : floats) {
        EXPECT_EQ(Deserialize<_DataWater>(Hex("92 c0 " + hex))->posPointLevelFinish, value) << hex;
    }
    // The int32 form is accepted for an enum, and 200 comes through as it is.
    EXPECT_EQ(Deserialize<_DataCatOnMap>(Hex("92 c0 d2 00 00 00 c8"))->typeCat, _TypeCat{200});
    // Of three coordinates the third is dropped, and where only x is stored y becomes 0.
    EXPECT_EQ(Deserialize<_DatacolliderArenaCheckDuck>(Hex("92 93 01 02 03 91 04")),
              (_DatacolliderArenaCheckDuck{{1, 2}, {4, 0}}));
    // The one stored number becomes the constructor's second argument, and the absent ones are 0,
    // not those of the identity rotation.
    EXPECT_EQ(Deserialize<_InfoAGameobjectOnMap>(Hex("92 90 91 01"))->rotation, Quaternion(0, 1, 0, 0));
}

TEST(Serializer, ALongRecordIsCutIntoBlocksAndJoinedAgain) {
    // A point takes 11 bytes, two for the array and the float prefix of x and nine for the rest,
    // so 70'000 points make about 770'000 bytes, far more than one block holds.
    const _DataLineHint hints = samples::Hints(70'000);
    const Bytes stored = Serialize(hints);
    EXPECT_EQ(Deserialize<_DataLineHint>(stored), hints);

    const json frame = json::from_msgpack(stored);
    const auto& lengths = frame.at(0).get_binary();
    EXPECT_EQ(lengths.subtype(), 98u);
    // cd marks a 16-bit number: the first block unpacks to 0x1000 = 4096 bytes and the second to
    // 0x8000 = 32768.
    EXPECT_EQ(Bytes(lengths.begin(), lengths.begin() + 6), Hex("cd 10 00 cd 80 00"));
    std::string block(32768, '\0');
    // Element 0 holds the lengths, so the second block is element 2.
    const auto& second = frame.at(2).get_binary();
    EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(second.data()), block.data(),
                                  static_cast<int>(second.size()), 32768),
              32768);
}

TEST(Serializer, ReadsEveryKindOfFrame) {
    // The forms are a bare record, one block, two blocks and a single extension of type 0x63. In
    // the third, the two blocks unpack to 91 and 91 02, which only joined make the record. Its
    // extension header d4 announces one byte although two lengths follow, 01 and cd 00 02, so the
    // reader must go by the array's size, not by that header.
    for (const char* hex : {
             "91 91 02",
             "92 d4 62 03 c6 00 00 00 04 30 91 91 02",
             "93 d4 62 01 cd 00 02 c4 02 10 91 c5 00 03 20 91 02",
             "c7 09 63 d2 00 00 00 03 30 91 91 02",
         }) {
        EXPECT_EQ(Deserialize<_DataSkinTypeBuy>(Hex(hex)), _DataSkinTypeBuy{Bytes{2}}) << hex;
    }
}

TEST(Serializer, DamageIsNamedAndNoReaderAcceptsIt) {
    // The overflow cases store 300 and -1 where a hint's type belongs. Among the frames, one
    // promises 2 bytes but unpacks to 1, one has a token that asks for more literals than the
    // block has, and others claim a block or an unpacked length far beyond the input, or a length
    // of -1.
    const std::pair<const char*, const char*> cases[] = {
        {"", "ends in the middle"},
        {"dd ff ff ff ff", "ends in the middle"},
        {"a1 78", "expected an array"},
        {"92 91 92 00 00 c2", "expected an array"},
        {"93 91 91 c0 91 c0 cd 01 2c", "typecode is null, struct not supported"},
        {"93 c0 c0 91 cd 01 2c", "overflow"},
        {"93 c0 c0 91 ff", "overflow"},
        {"92 d4 62 02 c6 00 00 00 02 10 c0", kCorrupted},
        {"92 d4 62 01 c6 00 00 00 02 f0 c0", kCorrupted},
        {"92 d4 62 01 c6 ff ff ff ff 10 c0", kCorrupted},
        {"92 c7 05 62 ce 7f ff ff ff c4 02 10 c0", kCorrupted},
        {"c7 07 63 d2 7f ff ff ff 10 c0", kCorrupted},
        {"c7 07 63 d2 ff ff ff ff 10 c0", kCorrupted},
    };
    for (const auto& [hex, error] : cases) {
        const Bytes bytes = Hex(hex);
        EXPECT_THAT([&] { Deserialize<_DataLineHint>(bytes); }, ThrowsMessage<DecodeError>(HasSubstr(error))) << hex;
        // The result counts the readers that took the bytes, so 0 means that each refused them.
        EXPECT_EQ(fuzz::ReadStoredBytes(bytes), 0) << hex;
    }
    EXPECT_THROW(Deserialize<_DataWater>(Hex("93 c0 00 01")), DecodeError) << "1 is no bool";
}

TEST(Serializer, NestingAndListLengthAreBounded) {
    const auto nested = [](std::size_t levels) {
        Bytes bytes = Hex("92 c0");
        // The outer array is the first level, so levels - 1 more are added. They sit in a second
        // field that the bulldog record doesn't have, which shows that the depth limit also holds
        // for values that are skipped.
        bytes.insert(bytes.end(), levels - 1, 0x91);
        bytes.push_back(0xc0);
        return bytes;
    };
    EXPECT_NO_THROW(Deserialize<_DataBullDogOnMap>(nested(500)));
    EXPECT_THAT([&] { Deserialize<_DataBullDogOnMap>(nested(501)); },
                ThrowsMessage<DecodeError>(
                    "This msgpack sequence has an object graph that exceeds the maximum depth allowed of 500."));

    // The list really has its 0x100000 nil entries, so it is refused for its length and not
    // because the input ends early.
    Bytes millionShapes = Hex("91 dd 00 10 00 00");
    millionShapes.insert(millionShapes.end(), 0x100000, 0xc0);
    EXPECT_THAT([&] { Deserialize<_DataMap>(Frame(millionShapes)); },
                ThrowsMessage<DecodeError>(HasSubstr("too long")));
}

TEST(Serializer, ALevelFileCutOrChangedAnywhereFailsCleanly) {
    const Bytes file = ToFileBytes(samples::FullLevel());
    ASSERT_EQ(fuzz::ReadStoredBytes(file), 2) << "as a save file and as a level";
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(fuzz::ReadStoredBytes(ByteView{file}.first(i)), 0) << i;
        Bytes changed = file;
        changed[i] ^= 0xff;
        // A changed byte may still leave something readable, so only the absence of an exception
        // is required, not a count of 0.
        EXPECT_NO_THROW(fuzz::ReadStoredBytes(changed)) << i;
    }
}

}  // namespace
}  // namespace inkpaw
