/*
 * Buys and wears items in the skin shop and checks coins, labels, tabs and what is saved. An item
 * goes from for sale to bought with one press and to worn with the next, which turns the item worn
 * before back into a bought one. Some presses are made on a full disk to show that a failed save
 * leaves coins and items as they were. Restarts then compare the screen's story with the saved
 * one.
 */
#include <gtest/gtest.h>

#include "data/set_default_data_skin.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "support/disk.hpp"
#include "ui/screens.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw::screens {
namespace {

constexpr std::uint8_t kSell = 0;
constexpr std::uint8_t kBought = 1;
constexpr std::uint8_t kUsed = 2;

int PriceOfHat(Game& game, std::size_t index) {
    // Prices are read from the game's own data, so the tests hold when a price changes.
    return game.Get<SetDefaultDataSkin>().items(_TypeSkin::Hats)[index].numPriceSkin;
}

std::vector<std::uint8_t> FirstSavedHats(Game& game) {
    std::vector<std::uint8_t> hats = game.Get<_DataGame>().dataSkinCat().dataBuyHats.value();
    // Works on a copy. Cutting or padding to three entries keeps the comparisons short, and
    // padding adds zeros, which equal kSell.
    hats.resize(3);
    return hats;
}

std::string LabelOf(Game& game, std::string_view item) {
    const auto labels = ButtonNamed(game, item).gameObject().FindAllInChildren<Label>();
    return labels.empty() ? "" : labels.front()->text;
}

std::string SelectedTab(Game& game) {
    std::string selected;
    for (const char* name : {"tab-hats", "tab-clothes", "tab-themes", "tab-traces"}) {
        const GameObject& tab = ButtonNamed(game, name).gameObject();
        // The names are joined, so two tabs lit at once would give a string that matches no single
        // tab.
        if (tab.Get<Image>().sprite != &kit::ButtonPicture(tab.assets(), kit::Tint::Grey)) selected += name;
    }
    return selected;
}

TEST(SkinShop, OnePressBuysAndASecondWearsAlsoAfterManyOpenings) {
    Game game{Player()};
    game.Get<_DataGame>().SetNumCoin(PriceOfHat(game, 2));
    // Opens and closes the shop first, because handlers piled up by repeated openings would make a
    // single press both buy and wear.
    for (int i = 0; i < 2; ++i) {
        Tap(game, "skins");
        game.Back();
        game.Back();
    }
    Tap(game, "skins");
    EXPECT_EQ(LabelOf(game, "hat-2"), std::to_string(PriceOfHat(game, 2)));

    game.Click("hat-2");
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_THAT(Texts(game), Contains("0"));
    EXPECT_EQ(LabelOf(game, "hat-2"), "USE");
    EXPECT_THAT(FirstSavedHats(game), ElementsAre(kUsed, kSell, kBought));

    game.Click("hat-2");
    // The extra press on an item already worn must change nothing.
    game.Click("hat-2");
    EXPECT_EQ(LabelOf(game, "hat-0"), "USE");
    EXPECT_EQ(LabelOf(game, "hat-2"), "");

    game.Restart();
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_THAT(FirstSavedHats(game), ElementsAre(kBought, kSell, kUsed));
    // The four numbers are the chosen hat, clothes, theme and trace, in that order.
    EXPECT_THAT(game.Get<_DataGame>().dataSkin(), ElementsAre(2, 0, 0, 0));
}

TEST(SkinShop, APressThatCannotBeSavedChangesNothingThatTheNextPurchaseSaves) {
    Game game{Player()};
    const int clothesPrice = game.Get<SetDefaultDataSkin>().items(_TypeSkin::Clothes)[1].numPriceSkin;
    game.Get<_DataGame>().SetNumCoin(PriceOfHat(game, 2) + clothesPrice);
    Tap(game, "skins");
    game.toleratesErrors = true;
    const auto pressOnAFullDisk = [&](std::string_view item) {
        // The disk is full just for this click; the guard ends with the lambda, so later presses
        // can save.
        const FullDisk full;
        game.Click(item);
    };
    pressOnAFullDisk("hat-2");
    EXPECT_EQ(game.Errors(), 1);
    EXPECT_EQ(game.Coins(), PriceOfHat(game, 2) + clothesPrice);
    EXPECT_THAT(Texts(game), Contains(std::to_string(game.Coins())));
    EXPECT_EQ(LabelOf(game, "hat-2"), std::to_string(PriceOfHat(game, 2)));

    Tap(game, "tab-clothes");
    game.ClickWhenReady("clothes-1");
    EXPECT_EQ(game.Coins(), PriceOfHat(game, 2));
    // The clothes purchase has been saved by now. Had the failed hat stayed in memory, it would
    // have been written along with it.
    EXPECT_THAT(FirstSavedHats(game), ElementsAre(kUsed, kSell, kSell));

    Tap(game, "tab-hats");
    game.ClickWhenReady("hat-2");
    pressOnAFullDisk("hat-2");
    // The purchase was saved but the change of hat was not, so hat 0 is still worn and hat 2 is
    // still offered for use.
    EXPECT_EQ(LabelOf(game, "hat-0"), "");
    EXPECT_EQ(LabelOf(game, "hat-2"), "USE");
    game.Restart();
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_THAT(FirstSavedHats(game), ElementsAre(kUsed, kSell, kBought));
    EXPECT_THAT(game.Get<_DataGame>().dataSkin(), ElementsAre(0, 0, 0, 0));
}

TEST(SkinShop, AnItemTooDearLeadsToAVideoAndThenCanBeBought) {
    Game game{Player()};
    game.Get<_DataGame>().SetNumCoin(PriceOfHat(game, 1) - 1);
    Tap(game, "skins");
    Tap(game, "hat-1");
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Skin", "UI_NotEnoughCoin"));
    EXPECT_THAT(game.Buttons(), ElementsAre("video"));

    game.Click("video");
    WatchVideo(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Skin"));
    // One coin short of the price plus the video's 200 gives the price plus 199, which leaves 199
    // after the purchase.
    EXPECT_THAT(Texts(game), Contains(std::to_string(PriceOfHat(game, 1) + 199)));

    game.Click("hat-1");
    EXPECT_EQ(game.Coins(), 199);
}

TEST(SkinShop, SkinsChosenInPlayAreWornAsSoonAsTheShopCloses) {
    Game game{levels::Floor()};
    game.Get<_DataGame>().SetNumCoin(5000);
    const auto wearsHat = [&] { return !game.scene().FindOfType<SkeletonAnimation>()->attachment("hat").empty(); };
    ASSERT_FALSE(wearsHat());

    Tap(game, "skins");
    for (const std::string button :
         {"hat-1", "tab-clothes", "clothes-2", "tab-themes", "theme-3", "tab-traces", "trace-1"}) {
        Tap(game, button);
        // The tap has bought the item and this second press wears it; tabs need just the one.
        if (!button.starts_with("tab")) game.Click(button);
    }
    Tap(game, "close");

    EXPECT_TRUE(wearsHat());
    EXPECT_THAT(game.Get<_DataGame>().dataSkin(), ElementsAre(1, 2, 3, 1));
    ExpectFreeToPlay(game);
}

TEST(SkinShop, TheTabsFollowTheListAndOutliveACloseInMidGlide) {
    Game game{Player()};
    Tap(game, "skins");
    EXPECT_EQ(SelectedTab(game), "tab-hats");

    game.Click("tab-themes");
    // This press comes while the list is still gliding to the themes and is not followed: the shop
    // reopens on themes, although it was closed before the glide was over.
    game.Click("tab-clothes");
    game.Back();
    Tap(game, "skins");
    EXPECT_EQ(SelectedTab(game), "tab-themes");
    EXPECT_THAT(game.Buttons(), Contains("theme-0"));

    // Scrolling to the end by wheel must light the last tab without any press on it.
    game.Step({.pointer = {540, 900}, .wheel = -10});
    Settle(game);
    EXPECT_EQ(SelectedTab(game), "tab-traces");

    Tap(game, "tab-clothes");
    EXPECT_EQ(SelectedTab(game), "tab-clothes");
}

}  // namespace
}  // namespace inkpaw::screens
