#include "data/catalogs.hpp"

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/convert_to_number.hpp"
#include "platform/storage/files.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogs : public testing::Test {
protected:
    Catalogs() {
        WriteFileAtomically(assets.path() / "files/a.bytes", Bytes{1});
        WriteFileAtomically(assets.path() / "files/b.bytes", Bytes{2});
    }

    void List(const json& groups) {
        std::ofstream{assets.path() / "level-catalog.json"} << groups;
        std::ofstream{assets.path() / "hint-catalog.json"} << groups;
    }

    TempDir assets;
    const json ten = std::vector<std::string>(10, "files/a.bytes");
};

TEST_F(Catalogs, ALevelIndexLeadsToItsFile) {
    _ConvertToNumber converter;
    EXPECT_THAT(converter.ConvertNumMapToArray(9, kFilesPerGroup), ElementsAre(0, 9, 0));
    EXPECT_THAT(converter.ConvertNumMapToArray(10, kFilesPerGroup), ElementsAre(1, 0, 0));
    EXPECT_THAT([&] { converter.ConvertNumMapToArray(-1, kFilesPerGroup); },
                ThrowsMessage<std::runtime_error>("num file map must LARGER 0"));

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
    EXPECT_THROW(_FileMap::Load(assets.path()), std::runtime_error);
}

TEST_F(Catalogs, AMistakeIsFoundWhenLoadingNotWhenTheLevelIsReached) {
    const auto load = [&] { _FileMap::Load(assets.path()); };
    List(json::array({json::array({"files/a.bytes"}), ten}));
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("ten files")));
    List(json::parse(R"([["files/c.bytes"]])"));
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("c.bytes is missing")));
}

}  // namespace
}  // namespace inkpaw
