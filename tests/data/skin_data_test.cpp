/*
 * Checks how the record of owned skins is loaded, repaired and saved. The first test stores a
 * record by hand and launches on it twice; the second buys through the shop's binder, saves one
 * category and starts again on the same folder. In the lists 1 stands for bought and 2 for in use,
 * and the place in the list is the item.
 */
#include <gmock/gmock.h>

#include "data/launch.hpp"
#include "data/sample_records.hpp"
#include "data/serializer.hpp"
#include "data/set_default_data_skin.hpp"
#include "support/sandbox.hpp"

namespace inkpaw {
namespace {

using samples::Hex;
using testing::ThrowsMessage;

/// A record of the shop's size whose lists begin like this.
_DataSkinTypeBuy Owning(Bytes hats = {2}, Bytes clothes = {2}, Bytes themes = {2}, Bytes traces = {2}) {
    // resize fills up with 0, so Owning({1, 2}) has hats 1, 2 and fourteen zeros.
    hats.resize(16);
    clothes.resize(16);
    themes.resize(12);
    traces.resize(3);
    return {hats, clothes, themes, traces};
}

TEST(SkinRecord, WhateverIsStoredBecomesUsableAndKeepsWhatWasBought) {
    // In "short" the clothes are nil and the traces are absent, so both get the default, while
    // hats and themes are kept. In "damaged half way" the byte c1 breaks off the clothes after 2,
    // 1; what was read before it stays, and the later lists get the default.
    const struct {
        const char* what;
        Bytes stored;
        bool hasPresentSize;
        _DataSkinTypeBuy expected;
    } cases[] = {
        {"the older size",
         Serialize(_DataSkinTypeBuy{Bytes{1, 0, 0, 0, 0, 2}, Bytes{2, 1, 0, 0, 0, 0}, Bytes{1, 2, 1}, Bytes{1, 0, 2}}),
         false, Owning({1, 0, 0, 0, 0, 2}, {2, 1}, {1, 2, 1}, {1, 0, 2})},
        {"undecodable", Hex("92 d4 62 09 c4 01 ff"), true, Owning()},
        {"nil", Serialize(std::optional<_DataSkinTypeBuy>{}), true, Owning()},
        {"short", Hex("93 92 01 02 c0 92 02 01"), true, Owning({1, 2}, {2}, {2, 1})},
        {"damaged half way", Hex("94 92 01 02 93 02 01 c1 90 90"), true, Owning({1, 2}, {2, 1})},
        {"no trace in use", Serialize(Owning({2}, {2}, {2}, {1, 1})), true, Owning({2}, {2}, {2}, {2, 1})},
    };
    for (const auto& [what, stored, hasPresentSize, expected] : cases) {
        const TempDir dir;
        SaveFile file{dir.path() / "save.dat"};
        file.Save("t_dataSkinCat1", stored);
        if (hasPresentSize) file.Save("backupDataSkin", true);
        file.Sync();
        // The temporary Launch is gone at the end of the statement, so the next line starts afresh
        // on what this one left in the folder, and must not alter it again.
        EXPECT_EQ(Launch{dir}.data.dataSkinCat(), expected) << what;
        EXPECT_EQ(Launch{dir}.data.dataSkinCat(), expected) << what << ", a launch later";
    }
}

struct Shop {
    explicit Shop(const TempDir& dir) : launch(dir) { binder.SetupDataSkin(); }

    // Must be declared before `binder`, whose initializer uses the container of the launch and the
    // scene of the sandbox.
    Launch launch;
    Sandbox sandbox;
    SetDefaultDataSkin& binder =
        sandbox.scene()
            .Instantiate([](GameObject& object) { object.Add<SetDefaultDataSkin>(object.assets()); }, launch.container)
            .Get<SetDefaultDataSkin>();
};

TEST(SkinShopData, APurchaseSavesItsOwnCategoryAndIsThereAfterARestart) {
    const TempDir dir;
    {
        // The inner scope ends this shop before the second one opens the same folder.
        Shop shop{dir};
        shop.binder.items(_TypeSkin::Clothes)[4].typeElementSkin = _TypeElementSkin::Bought;
        // This hat is bought in memory only: saving the clothes must not write it, so the hats are
        // back at {2} after the restart.
        shop.binder.items(_TypeSkin::Hats)[1].typeElementSkin = _TypeElementSkin::Bought;
        shop.binder.SetDataSkinCat(_TypeSkin::Clothes);
    }
    Shop shop{dir};
    EXPECT_EQ(shop.launch.data.dataSkinCat(), Owning({2}, {2, 0, 0, 0, 1}));
    EXPECT_EQ(shop.binder.items(_TypeSkin::Clothes)[4].typeElementSkin, _TypeElementSkin::Bought);

    shop.binder.SetDefault();
    shop.binder.SetDataSkinCat(_TypeSkin::Clothes);
    EXPECT_EQ(shop.launch.data.dataSkinCat(), Owning());

    // 4 is outside the categories; saving and reading each reject it with a message of their own.
    EXPECT_THAT([&] { shop.binder.SetDataSkinCat(_TypeSkin{4}); },
                ThrowsMessage<std::runtime_error>("type skin not define"));
    EXPECT_THAT([&] { shop.binder.GetDataSkinInFile(_TypeSkin{4}); },
                ThrowsMessage<std::runtime_error>("Error GetData Skin"));
}

}  // namespace
}  // namespace inkpaw
