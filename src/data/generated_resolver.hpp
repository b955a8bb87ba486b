/*
 * Ties each record and enumeration of levels, hints and owned skins to the codec that stores it.
 * `Encode` and `Decode` look up `GeneratedResolver<T>`, and a record's codec calls them again for
 * each field, so one call on a level walks down through its splines, axes and enumerations. The
 * specialisations have to be visible before the first such call for their type. A record type left
 * out falls back to `StandardResolver`, which has no definition for it, and the build fails.
 */
#pragma once

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "data/data_skin_type_buy.hpp"
#include "data/formatter.hpp"

// The codecs of the game's records. The order of the fields is the file format: add new ones at the end only.

namespace inkpaw {

// clang-format off
using _EnumShapeTangentModeFormatter = EnumFormatter<_EnumShapeTangentMode>;
using _TypeCatFormatter = EnumFormatter<_TypeCat>;
using _TypeLineHintFormatter = EnumFormatter<_TypeLineHint>;
using _TypeMainCharacterFormatter = EnumFormatter<_TypeMainCharacter>;
using _TypeThemeTextureFormatter = EnumFormatter<_TypeThemeTexture>;

using _InfoAGameobjectOnMapFormatter = RecordFormatter<_InfoAGameobjectOnMap,
    &_InfoAGameobjectOnMap::pos,
    &_InfoAGameobjectOnMap::rotation,
    &_InfoAGameobjectOnMap::scale>;

using _DataSplineFormatter = RecordFormatter<_DataSpline,
    &_DataSpline::posShapeInScene,
    &_DataSpline::posDotSpline,
    &_DataSpline::leftTangentDotSpline,
    &_DataSpline::rightTangentDotSpline,
    &_DataSpline::heightDotSpline,
    &_DataSpline::typeShapeTangentMode,
    &_DataSpline::listSpriteDots>;

using _DataCatOnMapFormatter = RecordFormatter<_DataCatOnMap,
    &_DataCatOnMap::infoCat,
    &_DataCatOnMap::typeCat,
    &_DataCatOnMap::posFinishCat>;

using _DataWaterFormatter = RecordFormatter<_DataWater,
    &_DataWater::infoWater,
    &_DataWater::posPointLevelFinish,
    &_DataWater::isScale>;

using _DataGroundFormatter = RecordFormatter<_DataGround,
    &_DataGround::infoGround,
    &_DataGround::sizeBoxCollider>;

using _DatacolliderArenaCheckDuckFormatter = RecordFormatter<_DatacolliderArenaCheckDuck,
    &_DatacolliderArenaCheckDuck::pos,
    &_DatacolliderArenaCheckDuck::size>;

using _DataAxisFormatter = RecordFormatter<_DataAxis,
    &_DataAxis::posAxis,
    &_DataAxis::dataSpline>;

using _DataBullDogOnMapFormatter = RecordFormatter<_DataBullDogOnMap,
    &_DataBullDogOnMap::infoBullDog>;

using _DataThirstyDogOnMapFormatter = RecordFormatter<_DataThirstyDogOnMap,
    &_DataThirstyDogOnMap::infoThirstyDog>;

using _DataBoxMilkFormatter = RecordFormatter<_DataBoxMilk,
    &_DataBoxMilk::isRight,
    &_DataBoxMilk::infoBoxMilk>;

using _DataMapFormatter = RecordFormatter<_DataMap,
    &_DataMap::dataSplinesShapeInScene,
    &_DataMap::infoBoxMap1s,
    &_DataMap::infowoodMap1s,
    &_DataMap::dataCatOnMap,
    &_DataMap::dataWater,
    &_DataMap::infoDuck,
    &_DataMap::dataGround,
    &_DataMap::arrPointsArenaDisDrawable,
    &_DataMap::datacolliderArenaCheckDuck,
    &_DataMap::posDonut,
    &_DataMap::dataAxises,
    &_DataMap::typeThemeTexture,
    &_DataMap::listPosAxisSingles,
    &_DataMap::dataBullDogOnMap,
    &_DataMap::typeMainCharacter,
    &_DataMap::dataBoxMilk,
    &_DataMap::dataThirstyDogOnMap>;

using _DataLineHintFormatter = RecordFormatter<_DataLineHint,
    &_DataLineHint::dataListLineHints,
    &_DataLineHint::posLineHint,
    &_DataLineHint::typeLineHint>;

using _DataSkinTypeBuyFormatter = RecordFormatter<_DataSkinTypeBuy,
    &_DataSkinTypeBuy::dataBuyHats,
    &_DataSkinTypeBuy::dataBuyClothes,
    &_DataSkinTypeBuy::dataBuyThemes,
    &_DataSkinTypeBuy::dataBuyTraces>;

// Enumerations need an entry as well, since `std::integral` does not hold for them and the
// standard integer codec does not apply.
template <> struct GeneratedResolver<_EnumShapeTangentMode> : _EnumShapeTangentModeFormatter {};
// An unnamed byte survives decoding here; `RequirePlayable` is what refuses it for a cat level.
template <> struct GeneratedResolver<_TypeCat> : _TypeCatFormatter {};
template <> struct GeneratedResolver<_TypeLineHint> : _TypeLineHintFormatter {};
template <> struct GeneratedResolver<_TypeMainCharacter> : _TypeMainCharacterFormatter {};
template <> struct GeneratedResolver<_TypeThemeTexture> : _TypeThemeTextureFormatter {};
template <> struct GeneratedResolver<_InfoAGameobjectOnMap> : _InfoAGameobjectOnMapFormatter {};
// A nil among the shapes of a level becomes an empty spline, so the shapes after it keep their
// indexes.
template <> struct GeneratedResolver<_DataSpline> : _DataSplineFormatter {};
template <> struct GeneratedResolver<_DataCatOnMap> : _DataCatOnMapFormatter {};
template <> struct GeneratedResolver<_DataWater> : _DataWaterFormatter {};
template <> struct GeneratedResolver<_DataGround> : _DataGroundFormatter {};
template <> struct GeneratedResolver<_DatacolliderArenaCheckDuck> : _DatacolliderArenaCheckDuckFormatter {};
template <> struct GeneratedResolver<_DataAxis> : _DataAxisFormatter {};
// One field is still stored as an array of one. A dog without a place therefore differs from no
// dog at all, and the level check reports the two separately.
template <> struct GeneratedResolver<_DataBullDogOnMap> : _DataBullDogOnMapFormatter {};
template <> struct GeneratedResolver<_DataThirstyDogOnMap> : _DataThirstyDogOnMapFormatter {};
// `isRight` is stored before the place, unlike in the cat, water and ground records, where the
// place comes first.
template <> struct GeneratedResolver<_DataBoxMilk> : _DataBoxMilkFormatter {};
// A level has 17 elements. A file with 13 fills the fields up to `listPosAxisSingles` and leaves
// the last four as in a fresh record. A field inserted before `posDonut` would receive the donuts
// of existing files and shift everything after it.
template <> struct GeneratedResolver<_DataMap> : _DataMapFormatter {};
template <> struct GeneratedResolver<_DataLineHint> : _DataLineHintFormatter {};
// The entries are plain bytes, not `_TypeElementSkin`, so that enumeration needs no codec.
template <> struct GeneratedResolver<_DataSkinTypeBuy> : _DataSkinTypeBuyFormatter {};
// clang-format on

}  // namespace inkpaw
