/*
 * Pairs the tag values with their names in two tables, and tells whether an object carries a given
 * tag.
 */
#include "core/tags.hpp"

#include "platform/scene/game_object.hpp"

namespace inkpaw {

// The size is part of the type, so it must change together with the declaration. Too many entries
// fail to compile, but too few leave value-initialised ones at the end.
const std::array<TagChoice<_TagInGame>, 18> MainTagGameObject::mainTag{{
    {"Shape", _TagInGame::Shape},
    {"BoxMap1", _TagInGame::BoxMap1},
    {"WoodMap1", _TagInGame::WoodMap1},
    {"Cat", _TagInGame::Cat},
    {"Water", _TagInGame::Water},
    {"Line", _TagInGame::Line},
    {"Duck", _TagInGame::Duck},
    {"Donut", _TagInGame::Donut},
    {"Axis", _TagInGame::Axis},
    {"Block", _TagInGame::Block},
    {"ArenaDisableDraw", _TagInGame::ArenaDisableDraw},
    {"Ground", _TagInGame::Ground},
    {"ArenaCheckPlayer", _TagInGame::ArenaCheckPlayer},
    {"AxisSingle", _TagInGame::AxisSingle},
    {"BullDog", _TagInGame::BullDog},
    {"MilkDrop", _TagInGame::MilkDrop},
    {"BoxMilk", _TagInGame::BoxMilk},
    {"ThirstyDog", _TagInGame::ThirstyDog},
}};

const std::array<TagChoice<_TypeCanFill>, 2> TagCanFill::tagCanFill{{
    {"CantFill", _TypeCanFill::CantFill},
    {"CanFill", _TypeCanFill::CanFill},
}};

bool HasTag(const GameObject& object, _TagInGame tag) {
    // The search is for the interface, so any component that implements it will do. An object
    // without one gives false for every tag.
    const auto* tagged = object.Find<_IMainTagable>();
    return tagged && tagged->mainTagGameObject() == tag;
}

}  // namespace inkpaw
