/*
 * Supplies the records that the data tests share, and a reader for bytes written as hex text. The
 * level and hint samples use distinct numbers, and the tests compare them with spelled-out
 * layouts, so a changed value here must be changed there too.
 */
#pragma once

#include <sstream>
#include <string>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "platform/storage/bytes.hpp"

namespace inkpaw::samples {

// Reads numbers separated by spaces and stops at the first that is not hex: "92 c0" gives 0x92 and
// 0xc0, and empty text gives no bytes. Without the space, "92c0" is one number and the cast keeps
// only 0xc0.
inline Bytes Hex(const std::string& text) {
    std::istringstream stream{text};
    Bytes bytes;
    for (int byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

// Only x varies, so the number shows which object a placement belongs to.
inline _InfoAGameobjectOnMap PlacedAt(float x) {
    return {{x, 0}, kNoRotation, {1, 1}};
}

/// Has every field, each with a value of its own, so that two swapped fields show.
inline _DataMap FullLevel() {
    const _DataSpline spline{{1, 2},
                             std::vector{Vector2{3, 4}},
                             std::vector{Vector3{5, 6, 7}},
                             std::vector{Vector3{8, 9, 10}},
                             std::vector{0.5f},
                             std::vector{_EnumShapeTangentMode::Broken},
                             Bytes{200}};
    // The empty list of single axes is stored as an empty array, while the lists left unset in the
    // axis's spline are stored as null, so this one level covers both forms.
    return {.dataSplinesShapeInScene = std::vector{spline},
            .infoBoxMap1s = std::vector{PlacedAt(11)},
            .infowoodMap1s = std::vector{PlacedAt(12)},
            .dataCatOnMap = _DataCatOnMap{PlacedAt(13), _TypeCat::EatSomething, {14, 15}},
            .dataWater = _DataWater{PlacedAt(16), 0.25f, true},
            .infoDuck = PlacedAt(17),
            .dataGround = _DataGround{PlacedAt(18), {19, 20}},
            .arrPointsArenaDisDrawable = std::vector{Vector2{21, 22}},
            .datacolliderArenaCheckDuck = _DatacolliderArenaCheckDuck{{23, 24}, {25, 26}},
            .posDonut = std::vector{Vector2{27, 28}},
            .dataAxises = std::vector{_DataAxis{{29, 30}, _DataSpline{}}},
            .typeThemeTexture = _TypeThemeTexture::Park,
            .listPosAxisSingles = std::vector<Vector2>{},
            .dataBullDogOnMap = _DataBullDogOnMap{PlacedAt(31)},
            .typeMainCharacter = _TypeMainCharacter::ThirstyDog,
            .dataBoxMilk = _DataBoxMilk{true, PlacedAt(32)},
            .dataThirstyDogOnMap = _DataThirstyDogOnMap{PlacedAt(33)}};
}

/// A line of that many points, then a ball.
inline _DataLineHint Hints(int points = 2) {
    // Point i is (i, -i), so two points are (0, 0) and (1, -1). The minus is applied to an int,
    // which keeps a negative zero out of the first point.
    std::vector<Vector2> line;
    line.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) line.emplace_back(i, -i);
    // The three lists run in parallel, one entry for each hint: the ball has an empty line, and
    // its place is (1.5, -2).
    return {std::vector{line, std::vector<Vector2>{}}, std::vector{Vector2{0, 0}, Vector2{1.5f, -2}},
            std::vector{_TypeLineHint::Normal, _TypeLineHint::Circle}};
}

}  // namespace inkpaw::samples
