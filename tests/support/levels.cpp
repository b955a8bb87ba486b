/*
 * Builds small levels from hand-placed records, each with a matching move where it can be won, and
 * loads the shipped ones from their scenes. BareFloor, Pool and BullDogAt supply the common
 * ground, and the level functions add characters and props to it. The winning moves are fixed
 * loops aimed at those exact coordinates, so moving an object means checking its loop again.
 */
#include "support/levels.hpp"

#include <set>

#include "platform/storage/assets.hpp"
#include "support/paths.hpp"
#include "tools/scene_export.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace levels {
namespace {

/// From a character's origin down to its feet.
constexpr float kCatFeet = 0.6f;
// Added to the height of a surface to stand a dog on it.
constexpr float kDogFeet = 0.5f;
constexpr float kPoolRimY = -2.0f;

// The ground's position is its middle: 10 below kFloorY with a height of 20 puts its top at
// kFloorY.
_DataMap BareFloor(_TypeThemeTexture theme) {
    return {.dataGround = _DataGround{At({0.0f, kFloorY - 10.0f}), {40.0f, 20.0f}}, .typeThemeTexture = theme};
}

_DataMap Pool(_TypeCat kind, Vector2 finish) {
    // Ground with a notch cut into it, from x = -0.2 to 2.4 and 2.4 deep. The water below is
    // centred on the notch at x = 1.1.
    const std::vector<Vector2> basin{{-20, -20},    {-20, kPoolRimY},  {-0.2f, kPoolRimY}, {-0.2f, -4.4f},
                                     {2.4f, -4.4f}, {2.4f, kPoolRimY}, {20, kPoolRimY},    {20, -20}};
    return {
        .dataSplinesShapeInScene = std::vector{Shape(basin)},
        .dataCatOnMap = _DataCatOnMap{At({-1.0f, kPoolRimY + kCatFeet}), kind, finish},
        .dataWater = _DataWater{At({1.1f, -4.5f}, {2.8f, 3.0f}), 0.5f, true},
        .typeThemeTexture = _TypeThemeTexture::BathRoom,
    };
}

_DataMap BullDogAt(Vector2 position) {
    _DataMap map = BareFloor(_TypeThemeTexture::Park);
    map.typeMainCharacter = _TypeMainCharacter::BullDog;
    map.dataBullDogOnMap = _DataBullDogOnMap{At(position)};
    return map;
}

}  // namespace

// The record holds the rotation before the scale, unlike the parameters here.
_InfoAGameobjectOnMap At(Vector2 position, Vector2 scale, Quaternion rotation) {
    return {position, rotation, scale};
}

_DataSpline Shape(const std::vector<Vector2>& corners) {
    return ToDataSpline(PolygonSpline(corners));
}

// The three lists run in parallel, one entry for each shape. A stroke takes its place from its
// outline, so its position stays zero.
TestLevel WithHint(TestLevel level, const std::vector<Vector2>& outline) {
    level.hint = {std::vector<std::vector<Vector2>>{outline}, std::vector{Vector2{}},
                  std::vector{_TypeLineHint::Normal}};
    return level;
}

TestLevel Floor() {
    _DataMap map = BareFloor(_TypeThemeTexture::Home);
    map.dataCatOnMap = _DataCatOnMap{At({-2.3f, kFloorY + kCatFeet}), _TypeCat::Rain, {}};
    return {map};
}

TestLevel GiftBox() {
    const _InfoAGameobjectOnMap box = At({0.0f, kFloorY + kCatFeet});
    _DataMap map = BareFloor(_TypeThemeTexture::Home);
    // The cat and the box share one placement.
    map.dataCatOnMap = _DataCatOnMap{box, _TypeCat::OpenGift, {}};
    map.infoBoxMap1s = std::vector{box};
    map.infowoodMap1s = std::vector{At({0.2f, kFloorY + 1.36f})};
    return {map};
}

void WinGiftBox(Game& game) {
    // Falls from 0.9 to the right of the plank's middle.
    game.DrawLoop({1.1f, 0.5f}, 0.5f);
}

TestLevel ShallowPool() {
    return {Pool(_TypeCat::WashingBody, {0.35f, -2.1f})};
}

void WinShallowPool(Game& game) {
    // Spans x = 1.2 to 2.2, inside the notch, so it drops in clear of both rims.
    game.DrawLoop({1.7f, 0.0f}, 0.5f);
}

TestLevel DuckPond() {
    _DataMap map = Pool(_TypeCat::RubbleDuck, {-0.6f, kPoolRimY + kCatFeet});
    map.infoDuck = At({0.4f, -2.85f});
    // The zone's position is 1.0 above the duck.
    map.datacolliderArenaCheckDuck = _DatacolliderArenaCheckDuck{{1.1f, -1.85f}, {2.4f, 0.9f}};
    return {map};
}

void WinDuckPond(Game& game) {
    WinShallowPool(game);
}

TestLevel DonutRamp() {
    _DataMap map = BareFloor(_TypeThemeTexture::Kitchen);
    // The slope falls from {-2.6, -1.2} to the floor at x = 0. Under the donut it is at about
    // -1.6.
    map.dataSplinesShapeInScene = std::vector{Shape({{-2.6f, kFloorY}, {-2.6f, -1.2f}, {0.0f, kFloorY}})};
    // A scale of -1 across mirrors the cat. The zone below lies 1.0 to its left, on the side of
    // the ramp.
    map.dataCatOnMap = _DataCatOnMap{At({2.1f, kFloorY + kCatFeet}, {-1.0f, 1.0f}), _TypeCat::EatSomething, {}};
    map.posDonut = std::vector<Vector2>{{-2.0f, 0.0f}};
    map.datacolliderArenaCheckDuck = _DatacolliderArenaCheckDuck{{1.1f, kFloorY + 0.5f}, {1.0f, 1.0f}};
    return {map};
}

void WinDonutRamp(Game& game) {
    // Straight above the donut.
    game.DrawLoop({-2.0f, 2.0f}, 0.3f);
}

TestLevel BullDogInTheOpen() {
    return {BullDogAt({0.0f, kFloorY + kDogFeet})};
}

void WinBullDogInTheOpen(Game& game) {
    game.DrawLoop({0.0f, 0.0f}, 0.5f);
}

TestLevel BullDogOnASeesaw() {
    // The post ends at 0 and the plank is centred at 0.16, so its upper side is at 0.32, where the
    // dog stands.
    _DataMap map = BullDogAt({0.0f, 0.32f + kDogFeet});
    map.dataSplinesShapeInScene =
        std::vector{Shape({{-0.15f, kFloorY}, {-0.15f, 0.0f}, {0.15f, 0.0f}, {0.15f, kFloorY}})};
    map.infowoodMap1s = std::vector{At({0.0f, 0.16f}, {2.0f, 1.0f})};
    return {map};
}

void WinBullDogOnASeesaw(Game& game) {
    game.DrawLoop({1.9f, 2.5f}, 0.5f);
}

TestLevel ThirstyDog() {
    _DataMap map = BareFloor(_TypeThemeTexture::Kitchen);
    map.typeMainCharacter = _TypeMainCharacter::ThirstyDog;
    map.dataThirstyDogOnMap = _DataThirstyDogOnMap{At({-1.0f, kFloorY + kDogFeet})};
    map.dataBoxMilk = _DataBoxMilk{true, At({1.8f, kFloorY + 0.65f})};
    return {map};
}

}  // namespace levels

std::vector<TestLevel> ShippedLevels() {
    // A directory is listed in no particular order; the set sorts the paths. They compare as text,
    // so a 10.json would come before a 2.json.
    std::set<std::filesystem::path> scenes;
    for (const auto& entry : std::filesystem::directory_iterator{SourceDir() / "levels"}) {
        if (entry.path().extension() == ".json") scenes.insert(entry.path());
    }
    Assets assets{SourceDir() / "assets"};
    std::vector<TestLevel> shipped;
    for (const std::filesystem::path& scene : scenes) {
        LevelRecords records = RecordsOfScene(scene, assets);
        shipped.push_back({std::move(records.map), std::move(records.hint)});
    }
    return shipped;
}

}  // namespace inkpaw
