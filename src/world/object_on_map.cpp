/*
 * Collects the builders of the level objects in one table, so that code which creates them needs
 * only a template and not the builder behind it.
 */
#include "world/object_on_map.hpp"

#include "world/arena_check_player.hpp"
#include "world/donut.hpp"
#include "world/level_objects.hpp"
#include "world/milk_box/facade_box_milk.hpp"
#include "world/water_controller.hpp"

namespace inkpaw {

// Nothing is built here. The `shape` and `ground` entries hold `profile` by reference, so a theme
// applied to it later is what their builders receive.
_ObjectOnMap _ObjectOnMap::With(const SplineProfile& profile) {
    return {
        .shape = [&profile](GameObject& object) { BuildShape(object, profile); },
        .boxMap1 = BuildGiftBox,
        .woodMap1 = BuildPlank,
        .water = _WaterController::Build,
        .duck = BuildDuck,
        .ground = [&profile](GameObject& object) { BuildGround(object, profile); },
        .arenaDisDrawable = BuildNoDrawArea,
        .arenaCheckDuck = _ArenaCheckPlayer::Build,
        .Donut = _Donut::Build,
        .axis = BuildTurningAxis,
        .axisSingle = BuildHingeAxis,
        .catScare = BuildCatScare,
        .boxMilk = _FacadeBoxMilk::Build,
        .bathMark = BuildBathMark,
    };
}

}  // namespace inkpaw
