/*
 * Checks the escaping of mail text, where a rating leads, and what closing the rate popup does
 * during play. Opened links are read back from the application in order, so one list covers four
 * ratings. The Rate helper opens the popup, presses the stars in turn and submits; the last star
 * pressed decides between store and mail.
 */
#include <gtest/gtest.h>

#include "core/bundle_version_code.hpp"
#include "data/data_previos_build_game.hpp"
#include "ui/feedback.hpp"
#include "ui/popups/button_select_map.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

void Rate(Game& game, const std::vector<const char*>& stars) {
    Tap(game, "rate");
    for (const char* star : stars) game.Click(star);
    Tap(game, "submit");
}

TEST(Feedback, EscapesReservedAndForeignBytesAndNeverLeavesAPlus) {
    EXPECT_EQ(_Feedback::MyEscapeURL("Demo Game+"), "Demo%20Game%2b");
    EXPECT_EQ(_Feedback::MyEscapeURL("a&b=c?\n\x7f\xc3\xa9"), "a%26b%3dc%3f%0a%7f%c3%a9");
    EXPECT_EQ(_Feedback::MyEscapeURL("(*-._~)"), "(*-._~)");
    // The string holds 25 reserved characters, and each must grow to a percent sign and two hex
    // digits.
    EXPECT_EQ(_Feedback::MyEscapeURL(R"(@&;:<>=?"'/\!#%+$,{}|^[]`)").size(), 25u * 3u);
}

TEST(RatePopup, FourStarsLeadToTheStoreAndFewerOrNoneToAMail) {
    Game game{Player()};
    const std::string store = "market://details?id=" + game.application().identifier;
    const std::string mail =
        "mailto:" + game.Get<_DataPreviosBuildGame>().linkFeedback() + "?subject=Inkpaw%20Feeback%20for%20version" +
        std::to_string(game.scene().FindOfType<_BundleVersionCode>()->bundleVersionCode()) + "&body=";
    Tap(game, "settings");

    Rate(game, {"star-3"});
    EXPECT_FALSE(game.Get<_DataGame>().isHighRatePopupGame());
    // Ends on two stars and so leads to a mail, yet the high-rating flag is set from here on.
    Rate(game, {"star-5", "star-2"});
    EXPECT_TRUE(game.Get<_DataGame>().isHighRatePopupGame());
    Rate(game, {"star-4"});
    // Submitting with no star chosen takes the mail route as well.
    Rate(game, {});

    EXPECT_THAT(game.application().openedUrls, ElementsAre(mail, mail, store, mail));
    EXPECT_THAT(game.Popups(), ElementsAre("UI_Settings"));
}

TEST(RatePopup, InPlayItsCloseLeadsToOneWinPopupUnlessTheAttemptIsOver) {
    for (const bool isLevelLeft : {false, true}) {
        Game game{levels::Floor()};
        game.Get<_PopupController>().SetActivePopup(_TypePopup::UI_Rate);
        Settle(game);
        game.Click("submit");
        // Submit and Back both ask to leave, but a single win popup may follow. Choosing a level
        // before the close has finished must cancel it.
        game.Back();
        if (isLevelLeft) _ButtonSelectMap::Choose(2);
        Settle(game);

        EXPECT_EQ(game.Popups(), isLevelLeft ? std::vector<std::string>{} : std::vector<std::string>{"UI_Win"});
        // The win pays when it is reported, and there was none.
        EXPECT_EQ(game.MaxLevel(), 2);
    }
}

}  // namespace
}  // namespace inkpaw::screens
