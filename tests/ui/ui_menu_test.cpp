/*
 * Walks through the main menu by button and back key, and checks that each way out of a popup or a
 * level ends in the bare menu again.
 */
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

TEST(Menu, PlayStartsTheHighestLevelReachedAndHomeComesBack) {
    Game game{Player()};
    game.Get<_DataGame>().SetMaxMapPlayer(6);
    // Opens level 2 although 6 has been reached, so that play has to choose between the last level
    // opened and the highest.
    game.OpenLevel(2);
    Tap(game, "pause");
    Tap(game, "home");
    ExpectBareMenu(game);

    Tap(game, "play");
    EXPECT_EQ(game.Level(), 6);
    // Levels count from 0 in the code and from 1 on screen, so level 6 reads "7".
    EXPECT_THAT(Texts(game), Contains("7"));
    ExpectFreeToPlay(game);
}

TEST(Menu, EachButtonOpensItsPopupAndWorksAgainAfterTheBackKey) {
    Game game{Player()};
    const std::pair<const char*, const char*> cases[] = {
        {"settings", "UI_Settings"}, {"levels", "UI_SelectLevel"}, {"shop", "UI_Shop"}, {"skins", "UI_Skin"}};
    // One game serves all four buttons, so a popup that did not close cleanly would spoil the next
    // round.
    for (const auto& [button, popup] : cases) {
        Tap(game, button);
        EXPECT_THAT(game.Popups(), ElementsAre(popup));
        game.Back();
        Settle(game);
        ExpectBareMenu(game);
    }
}

TEST(Menu, TheBackKeyAsksBeforeQuitting) {
    Game game{Player()};
    game.Back();
    Settle(game);
    EXPECT_THAT(game.Popups(), ElementsAre("UI_QuitGame"));
    // A second back key closes the question and must not count as a yes.
    game.Back();
    Settle(game);
    ExpectBareMenu(game);
    EXPECT_FALSE(game.application().hasQuit);

    game.Back();
    Tap(game, "quit");
    EXPECT_TRUE(game.application().hasQuit);
}

TEST(Menu, FeedbackOpensAMail) {
    Game game{Player()};
    Tap(game, "settings");
    Tap(game, "feedback");
    EXPECT_THAT(
        game.application().openedUrls,
        ElementsAre(testing::MatchesRegex("mailto:.+@.+\\?subject=Inkpaw%20Feeback%20for%20version[0-9]+&body=")));
}

}  // namespace
}  // namespace inkpaw::screens
