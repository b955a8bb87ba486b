#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "platform/timing/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/graphic.hpp"
#include "services/ads_manager.hpp"
#include "support/game.hpp"
#include "support/levels.hpp"
#include "ui/popup_controller.hpp"
#include "world/game_event.hpp"

/// What the tests of the menu, the HUD and their popups share.
namespace inkpaw::screens {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// An online player in the main menu. Every level has a hint.
inline GameOptions Player() {
    const std::vector<Vector2> square{{0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1.1f}};
    return {.levels = std::vector(12, levels::WithHint(levels::ShallowPool(), square))};
}

/// Waits out a popup's tween, and any curtain that follows it.
inline void Settle(Game& game) {
    game.Wait(0.5s);
    game.RunUntil(std::not_fn(IsCurtainRunning));
    game.Wait(0.5s);
}

inline void Tap(Game& game, std::string_view button) {
    game.ClickWhenReady(button);
    Settle(game);
}

inline void WinLevel(Game& game) {
    game.Get<_GameEvent>().RunActionWinGame();
    game.Wait(2.5s);
}

/// Sits through the video that is about to show, or through `length` of it.
inline void WatchVideo(Game& game, Duration length = 3.5s) {
    game.RunUntil([](Game& g) { return g.Ad() == "video"; }, 1s);
    game.Wait(length);
    if (!game.Ad().empty()) game.ClickWhenReady("ad-close");
    Settle(game);
}

/// What an ad network does when it reports a reward at an odd moment.
inline void PayReward(Game& game, _TypeRewardedVideo slot) {
    if (const Action reward = game.Get<_AdsManager>().arrRewardVideo()[slot]) reward();
}

inline std::vector<std::string> Texts(Game& game) {
    std::vector<std::string> texts;
    for (const Label* label : game.scene().FindAllOfType<Label>()) texts.push_back(label->text);
    return texts;
}

/// The first of that name among the objects that are on, reachable or not.
inline const Button& ButtonNamed(Game& game, std::string_view name) {
    for (const Button* button : game.scene().FindAllOfType<Button>()) {
        if (button->name == name) return *button;
    }
    throw std::runtime_error("no button " + std::string{name});
}

inline void ExpectFreeToPlay(Game& game, _StatePlayGame state = _StatePlayGame::EnableDraw) {
    EXPECT_EQ(game.SceneKind(), _TypeScene::GamePlay);
    EXPECT_EQ(game.PlayState(), state);
    EXPECT_EQ(game.Get<Time>().timeScale, 1.0f);
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_THAT(game.Buttons(), UnorderedElementsAre("pause", "skins", "replay", "hint"));
}

inline void ExpectBareMenu(Game& game) {
    EXPECT_EQ(game.SceneKind(), _TypeScene::MainMenu);
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_THAT(game.Buttons(), UnorderedElementsAre("play", "levels", "skins", "shop", "settings"));
}

}  // namespace inkpaw::screens
