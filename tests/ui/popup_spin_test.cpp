/*
 * Checks the lucky wheel: its gifts, the course of a spin and the payment of awards. The fixture
 * opens the wheel before each test and reads gifts and angle from the live scene. A spin is
 * followed frame by frame until it turns back, while awards are run directly for each slot, which
 * keeps chance out of the sum.
 */
#include "ui/popups/popup_spin.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/timing/scheduler.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

using enum _TypeGiftSpin;

class LuckyWheel : public testing::Test {
protected:
    // The game member is initialised before this body runs, so Open can use it.
    LuckyWheel() { Open(); }

    void Open() {
        game.Get<_PopupController>().SetActivePopup(_TypePopup::UI_Spin);
        Settle(game);
    }

    std::vector<_TypeGiftSpin> Gifts() {
        std::vector<_TypeGiftSpin> gifts;
        for (const _GiftSpin* slot : game.scene().FindAllOfType<_GiftSpin>()) gifts.push_back(slot->type());
        return gifts;
    }

    float Angle() { return AngleZ(game.scene().FindOfType<_GiftSpin>()->transform().parent()->rotation()); }

    /// Degrees that the wheel turns in the next frame; negative when it turns back.
    float Turn() {
        const float before = Angle();
        game.RunFrames(1);
        // The remainder keeps the difference within half a turn: from 359 to 3 degrees counts as
        // 4, not -356.
        return std::remainder(Angle() - before, 360.0f);
    }

    Game game{Player()};
};

TEST_F(LuckyWheel, EachOpeningLaysOutTheSameGiftsAnew) {
    const auto first = Gifts();
    EXPECT_THAT(first, UnorderedElementsAre(Gold10, Gold10, Gold20, Gold20, Gold50, Gold100, Gold200, GiftSkin));
    Tap(game, "close");
    Open();
    // The same gifts must come back in another order, so the order itself is compared here.
    EXPECT_NE(Gifts(), first);
    EXPECT_THAT(Gifts(), testing::UnorderedElementsAreArray(first));
}

TEST_F(LuckyWheel, SpinsOnceAndSettlesBackOnASlot) {
    // Back does not close the wheel before it has been spun, so the spin button is still there;
    // after the spin, Back closes it.
    game.Back();
    Settle(game);
    game.Click("spin");
    game.Wait(1s);
    float fastest = 0.0f;
    float turn = Turn();
    while (turn > 0.0f) {
        fastest = std::max(fastest, turn * kFramesPerSecond);
        turn = Turn();
    }
    EXPECT_NEAR(fastest, 600.0f, 102.0f);

    // Slots are 45 degrees wide. If the wheel starts to turn back at 100 degrees, it must come to
    // rest at 90, and a second press must not set it off again.
    const float slot = std::floor(Angle() / 45.0f) * 45.0f;
    Tap(game, "spin");
    game.Wait(1s);
    EXPECT_NEAR(std::remainder(Angle() - slot, 360.0f), 0.0f, 0.01f);

    game.Back();
    Settle(game);
    EXPECT_THAT(game.Popups(), IsEmpty());
    Open();
    EXPECT_EQ(Angle(), 0.0f);
}

TEST_F(LuckyWheel, TheAwardPaysCoinsAfterTwoSecondsAndNothingForASkin) {
    for (int slot = 0; slot < 8; ++slot) {
        // All eight slots are awarded at once, so the total does not depend on the layout:
        // 10+10+20+20+50+100+200 is 410, and the skin adds nothing.
        game.Get<Scheduler>().Run(game.scene().FindOfType<_PopupSpin>()->WaitGetGiftWhenDoneSpin(slot));
    }
    game.Wait(1.9s);
    EXPECT_EQ(game.Coins(), 0);
    game.Wait(0.2s);
    EXPECT_EQ(game.Coins(), 410);
    EXPECT_THAT(Texts(game), Contains("410"));
    EXPECT_THAT([] { _PopupSpin::GetNumPlusGiftCoin(GiftSkin); },
                testing::ThrowsMessage<std::runtime_error>("type can't return a value coin"));
}

}  // namespace
}  // namespace inkpaw::screens
