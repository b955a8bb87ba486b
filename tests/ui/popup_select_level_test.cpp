/*
 * Exercises the level select popup: the page it opens on, the look of its buttons, opening levels
 * by video, and paging by arrows, swipes and wheel. Levels count from zero in code and from one on
 * the buttons, with fifteen to a page. Most scroll tests use 45 levels, whose three pages rest at
 * positions 0, 0.5 and 1. Helpers set the progress before the popup opens, since the opening page
 * follows from it.
 */
#include <gtest/gtest.h>

#include "core/attempt.hpp"
#include "data/data_select_map_by_video.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

constexpr Vector2 kPagerCentre{540.0f, 1020.0f};

GameOptions Catalog(int numLevels) {
    return {.levels = std::vector(numLevels, levels::Floor())};
}

void OpenLevelSelect(Game& game, int maxLevel) {
    game.Get<_DataGame>().SetMaxMapPlayer(maxLevel);
    game.Wait(1s);
    Tap(game, "levels");
}

float ScrollPosition(Game& game) {
    return game.scene().FindOfType<ScrollView>()->horizontalNormalizedPosition();
}

/// The number on a level's button, "video" for its video icon, and "+tick" after either when it has one.
std::string LookOf(Game& game, int level) {
    // Relies on the order of a button's children: tick, label, video icon.
    const Transform& button = ButtonNamed(game, "level-" + std::to_string(level)).transform();
    const auto shows = [&](std::size_t child) { return button.GetChild(child).gameObject().activeSelf(); };
    return button.GetChild(1).gameObject().Get<Label>().text + (shows(2) ? "video" : "") + (shows(0) ? "+tick" : "");
}

TEST(LevelSelect, OpensOnThePageOfTheHighestLevelAndShowsWhatIsWonOpenAndLocked) {
    Game game{Catalog(45)};
    game.Get<_DataGame>().AddMapOpenByVideo(28);
    game.Get<_DataGame>().AddMapOpenByVideo(29);
    game.Get<_DataGame>().AddMapWinByOpenVideo(29);
    OpenLevelSelect(game, 17);

    // Level 17 lies on the second page, which holds 15 to 29; the middle one of three pages rests
    // at 0.5.
    EXPECT_FLOAT_EQ(ScrollPosition(game), 0.5f);
    EXPECT_EQ(LookOf(game, 16), "17+tick");
    EXPECT_EQ(LookOf(game, 17), "18");
    EXPECT_EQ(LookOf(game, 18), "video");
    // Level 28 was opened by video, so it shows its number although it lies beyond the highest
    // level reached; 29 was also won that way and has a tick.
    EXPECT_EQ(LookOf(game, 28), "29");
    EXPECT_EQ(LookOf(game, 29), "30+tick");

    Tap(game, "level-28");
    EXPECT_EQ(game.Level(), 28);
    ExpectFreeToPlay(game);
}

TEST(LevelSelect, WithEveryLevelWonItOpensOnTheLastPageAndOffersNothingBeyond) {
    for (const int numLevels : {7, 15, 20, 30}) {
        SCOPED_TRACE(numLevels);
        Game game{Catalog(numLevels)};
        // The highest level is set one past the last index. With 15 levels that must not add an
        // empty second page, while 20 and 30 both make two pages.
        OpenLevelSelect(game, numLevels);

        EXPECT_FLOAT_EQ(ScrollPosition(game), numLevels > 15 ? 1.0f : 0.0f);
        EXPECT_THAT(game.Buttons(), Contains("level-" + std::to_string(numLevels - 1)));
        EXPECT_THAT(game.Buttons(), Not(Contains("level-" + std::to_string(numLevels))));
        EXPECT_THAT(game.Buttons(), Not(Contains("page-right")));
    }
}

TEST(LevelSelect, AFinishedVideoOpensALockedLevelForGood) {
    Game game{Catalog(20)};
    OpenLevelSelect(game, 2);
    game.Click("level-9");
    WatchVideo(game);
    EXPECT_EQ(game.Level(), 9);
    // Opening a level by video does not raise the highest level; it is kept in a list of its own
    // that survives the restart.
    EXPECT_EQ(game.MaxLevel(), 2);
    ExpectFreeToPlay(game);

    game.Restart();
    EXPECT_THAT(game.Get<_DataSelectMapByVideo>().listMapOpenByVideo, ElementsAre(9));
}

TEST(LevelSelect, TheButtonsWorkAgainAfterAVideoThatDidNotPay) {
    for (const bool isOnline : {true, false}) {
        SCOPED_TRACE(isOnline ? "closed early" : "offline");
        Game game{Catalog(20)};
        OpenLevelSelect(game, 2);
        game.application().isOnline = isOnline;
        game.Click("level-9");
        // Online, the video is cut off after a second; offline, a popup has to be closed instead.
        // Either way the level buttons must take presses again.
        isOnline ? WatchVideo(game, 1s) : Tap(game, "close");
        EXPECT_THAT(game.Get<_DataSelectMapByVideo>().listMapOpenByVideo, IsEmpty());

        Tap(game, "level-1");
        EXPECT_EQ(game.Level(), 1);
        ExpectFreeToPlay(game);
    }
}

TEST(LevelSelect, ALateRewardOpensItsLevelButLeavesThePlayerWhereTheyAre) {
    Game game{Catalog(20)};
    OpenLevelSelect(game, 2);
    game.Click("level-9");
    WatchVideo(game, 1s);
    game.Click("level-1");
    // The reward comes after another level was chosen: level 9 joins the opened list, but the
    // player stays in level 1.
    PayReward(game, _TypeRewardedVideo::VideoSelectMap);
    Settle(game);

    EXPECT_EQ(game.Level(), 1);
    EXPECT_THAT(game.Get<_DataSelectMapByVideo>().listMapOpenByVideo, ElementsAre(9));
}

TEST(LevelSelect, FromPauseTheArrowsWorkAndAChoiceEndsTheAttemptAndThePause) {
    Game game{levels::Floor(), 20};
    Tap(game, "pause");
    Tap(game, "levels");
    // The game is paused here, with its time scale at zero, so the page glide must not depend on
    // scaled time.
    Tap(game, "page-right");
    const Image& right = ButtonNamed(game, "page-right").gameObject().Get<Image>();
    EXPECT_EQ(right.color.a, 0.5f);
    game.Click("page-left");
    Tap(game, "page-left");
    EXPECT_EQ(right.color.a, 1.0f);
    EXPECT_THAT(game.Buttons(), Not(Contains("page-left")));

    game.Click("level-5");
    // The attempt ends at the click itself, before the popup has settled.
    EXPECT_FALSE(game.Get<_Attempt>().isRunning());
    Settle(game);
    EXPECT_EQ(game.Level(), 5);
    ExpectFreeToPlay(game);
}

TEST(LevelSelect, ASwipeEndsOnAWholePageHoweverItEnded) {
    struct Swipe {
        const char* name;
        float pixelsPerFrame;
        int frames;
        int framesHeldStill;
        float position;
    };
    // A negative step moves the finger left, towards later pages. A quick 240 pixels turns a page
    // either way; held still before the release, 400 pixels turn one and 100 fall back to the page
    // it came from.
    for (const Swipe swipe : {Swipe{"flick on", -40, 6, 0, 1.0f}, Swipe{"flick back", 40, 6, 0, 0.0f},
                              Swipe{"far, then still", -10, 40, 60, 1.0f}, Swipe{"short, then still", 10, 10, 60, 0.5f},
                              Swipe{"into the end", -150, 8, 0, 1.0f}}) {
        SCOPED_TRACE(swipe.name);
        Game game{Catalog(45)};
        OpenLevelSelect(game, 17);

        Vector2 finger = kPagerCentre;
        // The first pass puts the finger down at the centre, so there is one step more than there
        // are moves.
        for (int i = 0; i <= swipe.frames; ++i, finger.x += swipe.pixelsPerFrame) game.Step({finger, true});
        const float held = ScrollPosition(game);
        game.RunFrames(swipe.framesHeldStill);
        EXPECT_EQ(ScrollPosition(game), held);
        game.Release();
        // Long enough for the second of delay before the snap and for the glide after it.
        game.Wait(1.6s);

        EXPECT_NEAR(ScrollPosition(game), swipe.position, 1e-5f);
        EXPECT_THAT(game.Popups(), ElementsAre("UI_SelectLevel"));
        EXPECT_EQ(std::ranges::count(game.Buttons(), "page-right"), swipe.position < 1.0f ? 1 : 0);
    }
}

TEST(LevelSelect, TheSnapComesASecondAfterTheReleaseButNeverFromUnderAFinger) {
    Game game{Catalog(45)};
    OpenLevelSelect(game, 17);
    const auto nudge = [&](int framesHeldStill) {
        Vector2 finger = kPagerCentre;
        for (int i = 0; i <= 10; ++i, finger.x += 10.0f) game.Step({finger, true});
        const float held = ScrollPosition(game);
        game.RunFrames(framesHeldStill);
        EXPECT_EQ(ScrollPosition(game), held);
        game.Release();
        return held;
    };
    const float between = nudge(30);
    // The list must rest for 58 frames after the release and be moving by frame 62.
    game.RunFrames(58);
    EXPECT_EQ(ScrollPosition(game), between);
    game.RunFrames(4);
    EXPECT_GT(ScrollPosition(game), between);

    game.Wait(1s);
    nudge(30);
    // This finger goes down before the delay from the previous release has run out and stays past
    // its end, so the snap due then must be held off.
    nudge(90);
    game.Wait(1.6s);
    EXPECT_NEAR(ScrollPosition(game), 0.5f, 1e-5f);
}

TEST(LevelSelect, ANotchOfTheWheelTurnsOnePage) {
    Game game{Catalog(45)};
    OpenLevelSelect(game, 0);
    // The first notch points back from the first page and must leave it in place; the others go to
    // 0.5, to 1 and back to 0.5.
    for (const auto& [notches, position] : {std::pair{1.0f, 0.0f}, {-1.0f, 0.5f}, {-1.0f, 1.0f}, {1.0f, 0.5f}}) {
        game.Step({.pointer = kPagerCentre, .wheel = notches});
        game.Wait(0.6s);
        EXPECT_NEAR(ScrollPosition(game), position, 1e-5f);
    }
}

}  // namespace
}  // namespace inkpaw::screens
