#pragma once

#include <cstdint>
#include <optional>

#include "data/stored_list.hpp"
#include "platform/base/math.hpp"

// The records of a level file. Fields stand in their stored order; places and sizes are in world units.

namespace inkpaw {

enum class _TypeMainCharacter : std::uint8_t { Cat = 0, BullDog = 1, ThirstyDog = 2 };

/// The cat's situation, which decides how its level is won.
enum class _TypeCat : std::uint8_t {
    OpenGift = 0,
    WashingBody = 1,
    RubbleDuck = 2,
    EatSomething = 4,
    Cat_Crab = 5,
    Rain = 6,
    Null = 7,
    Cat_Pitbull = 8,
};

enum class _TypeThemeTexture : std::uint8_t { Home = 0, BathRoom = 1, Kitchen = 2, Park = 3, Null = 4 };

enum class _EnumShapeTangentMode : std::uint8_t { Linear = 0, Continuous = 1, Broken = 2 };

/// The placement of one object: world position and rotation, local scale.
struct _InfoAGameobjectOnMap {
    Vector2 pos{};
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 scale{};

    bool operator==(const _InfoAGameobjectOnMap&) const = default;
};

/// One spline shape. Entry i of every list belongs to control point i, which is relative to the shape's position.
struct _DataSpline {
    Vector2 posShapeInScene{};
    StoredList<Vector2> posDotSpline{};
    StoredList<Vector3> leftTangentDotSpline{};
    StoredList<Vector3> rightTangentDotSpline{};
    /// Factor on the border's thickness.
    StoredList<float> heightDotSpline{};
    StoredList<_EnumShapeTangentMode> typeShapeTangentMode{};
    /// Which border strip is drawn from the point on.
    StoredList<std::uint8_t> listSpriteDots{};

    bool operator==(const _DataSpline&) const = default;
};

struct _DataCatOnMap {
    std::optional<_InfoAGameobjectOnMap> infoCat{};
    _TypeCat typeCat{};
    /// Where the cat goes when its goal is met.
    Vector2 posFinishCat{};

    bool operator==(const _DataCatOnMap&) const = default;
};

struct _DataWater {
    std::optional<_InfoAGameobjectOnMap> infoWater{};
    /// How far the surface must rise before a washing cat goes to its pool.
    float posPointLevelFinish{};
    /// True keeps the stored width; false stretches the water across the screen.
    bool isScale{};

    bool operator==(const _DataWater&) const = default;
};

struct _DataGround {
    std::optional<_InfoAGameobjectOnMap> infoGround{};
    Vector2 sizeBoxCollider{};

    bool operator==(const _DataGround&) const = default;
};

/// The zone in which the duck must stay.
struct _DatacolliderArenaCheckDuck {
    Vector2 pos{};
    Vector2 size{};

    bool operator==(const _DatacolliderArenaCheckDuck&) const = default;
};

/// A shape that turns about an axis.
struct _DataAxis {
    Vector2 posAxis{};
    std::optional<_DataSpline> dataSpline{};

    bool operator==(const _DataAxis&) const = default;
};

struct _DataBullDogOnMap {
    std::optional<_InfoAGameobjectOnMap> infoBullDog{};

    bool operator==(const _DataBullDogOnMap&) const = default;
};

struct _DataThirstyDogOnMap {
    std::optional<_InfoAGameobjectOnMap> infoThirstyDog{};

    bool operator==(const _DataThirstyDogOnMap&) const = default;
};

struct _DataBoxMilk {
    bool isRight{};
    std::optional<_InfoAGameobjectOnMap> infoBoxMilk{};

    bool operator==(const _DataBoxMilk&) const = default;
};

/// One level. What is absent is not in the level; the record that `typeMainCharacter` names must be present.
struct _DataMap {
    /// The static ground shapes.
    StoredList<_DataSpline> dataSplinesShapeInScene{};
    /// The gift boxes.
    StoredList<_InfoAGameobjectOnMap> infoBoxMap1s{};
    /// The wooden planks.
    StoredList<_InfoAGameobjectOnMap> infowoodMap1s{};
    std::optional<_DataCatOnMap> dataCatOnMap{};
    std::optional<_DataWater> dataWater{};
    std::optional<_InfoAGameobjectOnMap> infoDuck{};
    std::optional<_DataGround> dataGround{};
    /// The outline of the no-draw area, in the coordinates of its object.
    StoredList<Vector2> arrPointsArenaDisDrawable{};
    std::optional<_DatacolliderArenaCheckDuck> datacolliderArenaCheckDuck{};
    /// Only the first entry counts.
    StoredList<Vector2> posDonut{};
    StoredList<_DataAxis> dataAxises{};
    _TypeThemeTexture typeThemeTexture{};
    /// Bare hinges, each anchored to the world.
    StoredList<Vector2> listPosAxisSingles{};
    std::optional<_DataBullDogOnMap> dataBullDogOnMap{};
    _TypeMainCharacter typeMainCharacter{};
    std::optional<_DataBoxMilk> dataBoxMilk{};
    std::optional<_DataThirstyDogOnMap> dataThirstyDogOnMap{};

    bool operator==(const _DataMap&) const = default;
};

}  // namespace inkpaw
