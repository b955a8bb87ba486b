#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/my_tag_game_object.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "support/levels.hpp"

namespace inkpaw {

/// The level objects with this tag that are on.
inline std::vector<GameObject*> Shown(const Game& game, _TagInGame tag) {
    std::vector<GameObject*> shown;
    for (const _MyTagGameObject* tagged : game.scene().FindAllOfType<_MyTagGameObject>()) {
        if (tagged->mainTagGameObject() == tag) shown.push_back(&tagged->gameObject());
    }
    return shown;
}

inline Transform& TransformOf(const Game& game, _TagInGame tag) {
    return Shown(game, tag).at(0)->transform();
}

inline std::vector<Vector2> PlacesOf(const Game& game, _TagInGame tag) {
    std::vector<Vector2> places;
    for (const GameObject* object : Shown(game, tag)) places.push_back(object->transform().position());
    return places;
}

template <class Character>
SkeletonAnimation& SkeletonOf(const Game& game) {
    return game.Get<Character>().gameObject().template Get<SkeletonAnimation>();
}

inline int TimesHeard(const Game& game, std::string_view clip) {
    return static_cast<int>(std::ranges::count(game.audio().played, clip, &RecordingAudioDevice::Sound::clip));
}

/// Each win meows, and so does the menu at the start.
inline int Wins(const Game& game) {
    return TimesHeard(game, "meow") - 1;
}

inline bool ShowsWinPopup(Game& game) {
    return game.Popups() == std::vector<std::string>{"UI_Win"};
}

/// Presses Replay and waits until the player may draw again.
inline void Replay(Game& game) {
    game.ClickWhenReady("replay");
    game.Wait(4s);
}

/// An offline game at its menu, with these levels as indexes 0, 1 and so on.
inline GameOptions WithLevels(std::vector<TestLevel> catalog) {
    return {.isOnline = false, .levels = std::move(catalog)};
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vector2{x, y}) < 0.05f;
}

}  // namespace inkpaw
