/*
 * Builds the bare level the drawing tests play on and looks up what they measure afterwards. Tests
 * add walls, pins or hints to the level before handing it to a Game, then read the drawn lines
 * back from that game's registry, where the newest stands last.
 */
#pragma once

#include <vector>

#include "core/game_controller.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_registry.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"
#include "support/game.hpp"
#include "support/levels.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {

using levels::kFloorY;

// The level's shape list must exist already, as it is dereferenced here; Playground creates it
// before its first wall.
inline void AddWall(TestLevel& level, const Rect& box) {
    level.map.dataSplinesShapeInScene->push_back(ToDataSpline(BoxSpline(box)));
}

/// A floor that ends at x = 1.8, with a cat in its left corner who wants nothing.
inline TestLevel Playground() {
    TestLevel level;
    level.map.dataSplinesShapeInScene.emplace();
    AddWall(level, {{-6.0f, -8.0f}, {1.8f, kFloorY}});
    level.map.dataCatOnMap = {.infoCat = {{{-2.2f, kFloorY + 0.6f}, kNoRotation, {1.0f, 1.0f}}},
                              .typeCat = _TypeCat::Rain};
    return level;
}

inline const std::vector<_LineFacade*>& Lines(const Game& game) {
    return game.Get<_LineRegistry>().lines();
}

// With no lines, size() - 1 wraps round to a huge index and at() throws, so a test fails there
// instead of reading past the end.
inline _LineFacade& NewestLine(const Game& game) {
    return *Lines(game).at(Lines(game).size() - 1);
}

inline LineRenderer& OutlineOf(const _LineFacade& line) {
    return line.gameObject().Get<LineRenderer>();
}

inline Rigidbody& BodyOf(const _LineFacade& line) {
    return line.gameObject().Get<Rigidbody>();
}

inline bool IsShown(const Game& game, std::string_view name) {
    return game.scene().Find(name) != nullptr;
}

}  // namespace inkpaw
