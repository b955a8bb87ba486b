/*
 * Checks that SaveFile keeps values together with their types, both through the disk and in
 * memory. The bytes are MessagePack, so the json library serves as a second, independent reader
 * and writer of them.
 */
#include "platform/storage/save_file.hpp"

#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/paths.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using namespace std::chrono;

TEST(SaveFile, EveryTypeComesBackFromDisk) {
    const TempDir dir;
    const local_seconds date = local_days{2026y / January / 31} + 12h;
    // MessagePack changes its encoding at these sizes: -33, 128, -129 and 65'536 each need a wider
    // form than their neighbour nearer to zero.
    const std::vector numbers{0, -1, -33, 128, -129, 65'536, INT_MIN, INT_MAX};
    const std::string longKey(40, 'k');
    SaveFile written{dir.path() / "new-folder/file"};
    written.Save("bool", true);
    written.Save("byte", std::uint8_t{255});
    written.Save("bytes", Bytes(300, 7));
    written.Save("flags", std::vector{true, false});
    written.Save(longKey, numbers);
    written.Save("date", date);
    // The second SaveFile reads from the disk, so the values have to be there first.
    written.Sync();

    const SaveFile read{dir.path() / "new-folder/file"};
    EXPECT_TRUE(read.Load<bool>("bool"));
    EXPECT_EQ(read.Load<std::uint8_t>("byte", 1), 255);
    EXPECT_EQ(read.Load<Bytes>("bytes"), Bytes(300, 7));
    EXPECT_EQ(read.Load<std::vector<bool>>("flags"), (std::vector{true, false}));
    EXPECT_EQ(read.Load<std::vector<int>>(longKey), numbers);
    EXPECT_EQ(read.Load<local_seconds>("date"), date);
    EXPECT_EQ(read.Load("missing", 5), 5);
    EXPECT_THROW(read.Load<int>("missing"), DecodeError);

    const json foreign = json::from_msgpack(read.ToBytes());
    EXPECT_EQ(foreign.at(longKey), json(numbers));
    EXPECT_TRUE(foreign.at("bytes").is_binary());
}

TEST(SaveFile, TypesAreCheckedAndUnknownValuesSurviveARewrite) {
    json stored{{"big", 256}, {"huge", 1LL << 40}, {"list", {1, true}}, {"future", {{"text", 1.5}}}};
    SaveFile file{json::to_msgpack(stored)};
    EXPECT_TRUE(file.KeyHasType<int>("big"));
    // 256 is one more than a byte can hold.
    EXPECT_FALSE(file.KeyHasType<std::uint8_t>("big"));
    EXPECT_FALSE(file.KeyHasType<int>("huge"));
    EXPECT_FALSE(file.KeyHasType<std::vector<int>>("list"));
    EXPECT_FALSE(file.KeyHasType<Bytes>("list"));
    // A default stands in for a missing key only. A value of another type is still an error.
    EXPECT_THROW(file.Load("big", false), DecodeError);

    // Saving one key must leave the others as they came, even the nested value under "future".
    file.Save("big", 1);
    stored["big"] = 1;
    EXPECT_EQ(json::from_msgpack(file.ToBytes()), stored);
}

}  // namespace
}  // namespace inkpaw
