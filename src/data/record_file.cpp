/*
 * Turns levels and hints into file bytes and back, and decides whether a decoded record can be
 * used. Writing checks the size limits, serializes the record and stores it in a `SaveFile` under
 * the key for its type; reading goes the opposite way and applies the same limits. Being playable
 * is a separate question: `FromFileBytes` does not ask it, so a caller that means to play a level
 * passes the result to `RequirePlayable`, and hints to `RequireInReach`. The `Why...` functions
 * return a reason, or nothing when the record passes.
 */
#include "data/record_file.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "data/key_data_game.hpp"
#include "data/record_numbers.hpp"
#include "data/serializer.hpp"
#include "platform/storage/save_file.hpp"

namespace inkpaw {
namespace {

Bytes FileHolding(std::string_view key, const Bytes& record) {
    SaveFile file;
    file.Save(key, record);
    return file.ToBytes();
}

/// The lengths of the lists that run parallel to a spline's points.
std::array<std::size_t, 5> ListsOf(const _DataSpline& spline) {
    return {OrEmpty(spline.leftTangentDotSpline).size(), OrEmpty(spline.rightTangentDotSpline).size(),
            OrEmpty(spline.heightDotSpline).size(), OrEmpty(spline.typeShapeTangentMode).size(),
            OrEmpty(spline.listSpriteDots).size()};
}

/// A list longer than the points still has to be read.
std::size_t PointsOf(const _DataSpline& spline) {
    // With 4 positions and 6 heights the spline counts as 6 points.
    return std::max(OrEmpty(spline.posDotSpline).size(), std::ranges::max(ListsOf(spline)));
}

// Longer lists pass, shorter ones do not: 4 positions with 3 heights fail. A spline with no points
// passes.
bool HasEveryList(const _DataSpline& spline) {
    const std::size_t points = OrEmpty(spline.posDotSpline).size();
    return std::ranges::all_of(ListsOf(spline), [points](std::size_t entries) { return entries >= points; });
}

// Gathers the shapes and the splines of the axes, so that the size and list checks cover both. The
// pointers lead into `level` and must not outlive it or a change to its lists.
std::vector<const _DataSpline*> SplinesOf(const _DataMap& level) {
    std::vector<const _DataSpline*> splines;
    for (const _DataSpline& shape : OrEmpty(level.dataSplinesShapeInScene)) splines.push_back(&shape);
    for (const _DataAxis& axis : OrEmpty(level.dataAxises)) {
        if (axis.dataSpline) splines.push_back(&*axis.dataSpline);
    }
    return splines;
}

std::optional<std::string> WhyNot(bool isSound, std::string why) {
    return isSound ? std::nullopt : std::optional{std::move(why)};
}

// The decoder keeps unnamed bytes, so a value can match no case; it leaves the switch and is
// refused just like `Null`. A new kind of cat has to be added here before its levels count as
// playable.
bool IsKnown(_TypeCat kind) {
    switch (kind) {
        case _TypeCat::OpenGift:
        case _TypeCat::WashingBody:
        case _TypeCat::RubbleDuck:
        case _TypeCat::EatSomething:
        case _TypeCat::Cat_Crab:
        case _TypeCat::Rain:
        case _TypeCat::Cat_Pitbull: return true;
        case _TypeCat::Null: break;
    }
    return false;
}

/// What the main character's set-up needs.
std::optional<std::string> WhyNoCharacter(const _DataMap& level) {
    switch (level.typeMainCharacter) {
        case _TypeMainCharacter::Cat:
            // Each test guards the next, which reads through the same optional. Only the chosen
            // main character is examined: a cat level may hold a bull dog without a place.
            if (!level.dataCatOnMap) return "the cat level has no cat";
            if (!level.dataCatOnMap->infoCat) return "the cat has no place";
            if (IsKnown(level.dataCatOnMap->typeCat)) return std::nullopt;
            return fmt::format("dataCatOnMap.typeCat {} is no kind of cat",
                               static_cast<int>(level.dataCatOnMap->typeCat));
        case _TypeMainCharacter::BullDog:
            if (!level.dataBullDogOnMap) return "the bull-dog level has no bull dog";
            return WhyNot(level.dataBullDogOnMap->infoBullDog.has_value(), "the bull dog has no place");
        case _TypeMainCharacter::ThirstyDog:
            if (!level.dataThirstyDogOnMap) return "the thirsty-dog level has no thirsty dog";
            return WhyNot(level.dataThirstyDogOnMap->infoThirstyDog.has_value(), "the thirsty dog has no place");
    }
    // Reached when the stored byte matches none of the cases.
    return fmt::format("the main character {} is unknown", static_cast<int>(level.typeMainCharacter));
}

std::optional<std::string> WhyUnplayable(const _DataMap& level) {
    // The size comes first, which bounds the work of the checks after it. The first reason found
    // is the one reported.
    if (auto why = WhyTooLarge(level)) return why;
    if (auto why = WhyNoCharacter(level)) return why;
    if (auto why = WhyOutOfReach(level)) return why;
    // Everything from `Null` upwards is refused, so a new theme has to be numbered below it.
    if (level.typeThemeTexture >= _TypeThemeTexture::Null) {
        return fmt::format("the theme {} is unknown", static_cast<int>(level.typeThemeTexture));
    }
    if (!std::ranges::all_of(SplinesOf(level), [](const _DataSpline* spline) { return HasEveryList(*spline); })) {
        return "a spline of the level has a list that is too short";
    }
    // These parts may be absent, but one that is present needs its place.
    if (level.dataGround && !level.dataGround->infoGround) return "the ground has no place";
    if (level.dataWater && !level.dataWater->infoWater) return "the water has no place";
    if (level.dataBoxMilk && !level.dataBoxMilk->infoBoxMilk) return "the milk box has no place";
    return std::nullopt;
}

// Refuses on writing what `RecordIn` would refuse on reading, so a file too large to load again is
// not produced. The error here is a plain runtime error; reading throws `DecodeError`.
template <class Record>
Bytes Checked(const Record& record) {
    if (auto why = WhyTooLarge(record)) throw std::runtime_error(*why);
    return Serialize(record);
}

template <class Record>
std::optional<Record> RecordIn(ByteView file, std::string_view key, std::string_view kind) {
    const SaveFile container{file};
    // Asking for the key first gives a clear message when, say, a hint file is opened as a level.
    if (!container.KeyExists(key))
        throw DecodeError(fmt::format("\"{}\" was not found: it is not a {} file", key, kind));
    std::optional<Record> record = Deserialize<Record>(container.Load<Bytes>(key));
    // A record stored as nil is no error here. It is handed on empty: `RequirePlayable` refuses
    // it, `RequireInReach` accepts it.
    if (record) {
        if (auto why = WhyTooLarge(*record)) throw DecodeError(*why);
    }
    return record;
}

}  // namespace

std::optional<std::string> WhyTooLarge(const _DataMap& level) {
    // The six lists share one limit, so a level may spend it all on one kind of object. A total
    // equal to the limit passes.
    const std::size_t objects = OrEmpty(level.dataSplinesShapeInScene).size() + OrEmpty(level.infoBoxMap1s).size() +
                                OrEmpty(level.infowoodMap1s).size() + OrEmpty(level.posDonut).size() +
                                OrEmpty(level.dataAxises).size() + OrEmpty(level.listPosAxisSingles).size();
    if (objects > kMaxLevelObjects) {
        return fmt::format("the level has {} objects, and a level file holds at most {}", objects, kMaxLevelObjects);
    }
    std::size_t points = OrEmpty(level.arrPointsArenaDisDrawable).size();
    // An axis counts as one object above, and the points of its spline count here.
    for (const _DataSpline* spline : SplinesOf(level)) points += PointsOf(*spline);
    if (points > kMaxLevelPoints) {
        return fmt::format("the level's outlines have {} points, and a level file holds at most {}", points,
                           kMaxLevelPoints);
    }
    return std::nullopt;
}

std::optional<std::string> WhyTooLarge(const _DataLineHint& hints) {
    // The three lists run parallel, so the longest one counts: 3 lines with 5 positions make 5
    // hints.
    const std::size_t lines = std::max({OrEmpty(hints.dataListLineHints).size(), OrEmpty(hints.posLineHint).size(),
                                        OrEmpty(hints.typeLineHint).size()});
    if (lines > kMaxHintLines) {
        return fmt::format("there are {} hints, and a hint file holds at most {}", lines, kMaxHintLines);
    }
    std::size_t points = 0;
    for (const std::vector<Vector2>& line : OrEmpty(hints.dataListLineHints)) points += line.size();
    if (points > kMaxHintPoints) {
        return fmt::format("the hints have {} points, and a hint file holds at most {}", points, kMaxHintPoints);
    }
    return std::nullopt;
}

Bytes RecordBytes(const _DataMap& level) {
    return Checked(level);
}

Bytes RecordBytes(const _DataLineHint& hints) {
    return Checked(hints);
}

Bytes ToFileBytes(const _DataMap& level) {
    return FileHolding(_KeyDataGame::keySaveDataMap, RecordBytes(level));
}

Bytes ToFileBytes(const _DataLineHint& hints) {
    return FileHolding(_KeyDataGame::keySaveDataLineHint, RecordBytes(hints));
}

// The record type selects the key and the word used in the error message.
template <>
std::optional<_DataMap> FromFileBytes(ByteView file) {
    return RecordIn<_DataMap>(file, _KeyDataGame::keySaveDataMap, "level");
}

template <>
std::optional<_DataLineHint> FromFileBytes(ByteView file) {
    return RecordIn<_DataLineHint>(file, _KeyDataGame::keySaveDataLineHint, "hint");
}

void RequirePlayable(const std::optional<_DataMap>& record) {
    if (!record) throw DecodeError("the file holds no level");
    // Dereferencing is allowed because the line above has thrown for an empty record.
    if (auto why = WhyUnplayable(*record)) throw DecodeError(*why);
}

void RequireInReach(const std::optional<_DataLineHint>& record) {
    if (!record) return;
    if (auto why = WhyOutOfReach(*record)) throw DecodeError(*why);
}

}  // namespace inkpaw
