/*
 * Reads the tagged objects of a scene into one level record and stores it under the level's
 * number. SetupResolver must come first, since the readers search the list that it takes, and
 * GetPosFinishCat, where it is used, must come before the record is made, because the cat's part
 * copies the finish. MakeDataMap then asks a reader for each part of the level, and an optional
 * part that is not there stays absent. Mistakes go to the log, as errors or as lines in red, and
 * do not stop the save.
 */
#include "tools/save_map.hpp"

#include <fmt/format.h>

#include "data/setup_message_pack_aot.hpp"
#include "platform/base/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/picture.hpp"
#include "platform/render/spline_shape.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "tools/level_files.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

// The scale is the object's own, without that of its parents, and its z is dropped.
_InfoAGameobjectOnMap InfoOf(const GameObject& object) {
    const Transform& transform = object.transform();
    return {transform.position(), transform.rotation(), Vector2{transform.localScale()}};
}

// A missing object counts as switched off, and so does one whose parent is off.
bool IsActive(const GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

bool _SaveMap::hasWaterSettings() const {
    return _typeCat == _TypeCat::WashingBody || _typeCat == _TypeCat::Cat_Crab || _typeCat == _TypeCat::RubbleDuck;
}

void _SaveMap::SetupResolver() {
    _isSetup = true;
    _SetupMessagePackAOT::InitializeResolver();
    _tagged = TaggedObjects{scene()};
}

void _SaveMap::GetPosFinishCat() {
    const GameObject* marker = gameObject().FindChild(kFinishMarkerName);
    if (!marker) return Log::Error(fmt::format("can't find {} under the level writer", kFinishMarkerName));
    // A marker that is switched off gives a warning, yet its position is taken; without a marker
    // the earlier finish stays.
    if (!IsActive(marker)) Log::Info("<color=red> can't find cat in the scene</color>");
    _posFinishCat = marker->transform().position();
}

void _SaveMap::DoSaveMap() {
    if (_isSetup) CreateFileMap();
}

bool _SaveMap::CheckValueDistance(float value, std::string& errorMessage) {
    // NaN fails this test too, and `errorMessage` is untouched when the value passes.
    if (value > 0.0f) return true;
    errorMessage = "this value can't less than or equale 0";
    return false;
}

bool _SaveMap::CheckIsRight(const Picture& sprite) {
    // The folder and the extension do not matter, but the case does: "milk_right.png" gives true,
    // "Milk_Right.png" gives false.
    return sprite.file.stem() == "milk_right";
}

void _SaveMap::CreateFileMap() {
    // The save is disarmed after the record is in the file, so one that throws here stays armed;
    // after a good one SetupResolver is needed again.
    _fileMap = LevelFileHolding(LevelFilePath(_dataFolder, std::to_string(_numMap)), MakeDataMap());
    _isSetup = false;
    _fileMap.Sync();
}

_DataMap _SaveMap::MakeDataMap() const {
    _DataMap map;
    // This list is present even when it is empty, whereas the boxes and the wood are absent when
    // there are none.
    map.dataSplinesShapeInScene = GetListDataShapeInScene();
    CheckMainCharacter();
    map.infoBoxMap1s = ReadProps(_TagInGame::BoxMap1, "<color=green> haven't Box_Map1 in the Scene</color>");
    map.infowoodMap1s = ReadProps(_TagInGame::WoodMap1, "<color=green> haven't Wood_Map1 in the Scene</color>");
    map.dataCatOnMap = ReadCat();
    map.dataWater = ReadWater();
    map.infoDuck = ReadDuck();
    map.dataGround = ReadGround();
    map.arrPointsArenaDisDrawable = ReadNoDrawArea();
    map.datacolliderArenaCheckDuck = ReadZone();
    map.posDonut = ReadDonut();
    map.dataAxises = ReadAxes();
    map.listPosAxisSingles = ReadSingleAxes();
    map.dataBullDogOnMap = ReadBullDog();
    map.dataBoxMilk = ReadMilkBox();
    map.dataThirstyDogOnMap = ReadThirstyDog();
    map.typeThemeTexture = _typeThemeTexture;
    map.typeMainCharacter = _typeMainCharacter;
    return map;
}

void _SaveMap::CheckMainCharacter() const {
    const GameObject* cat = _tagged.FindOne(_TagInGame::Cat);
    const GameObject* bullDog = _tagged.FindOne(_TagInGame::BullDog);
    const GameObject* thirstyDog = _tagged.FindOne(_TagInGame::ThirstyDog);
    // The check needs all three characters in the scene. For BullDog, say, the bull dog must be on
    // and the other two off; a mismatch is logged and leaves the record as it is.
    if (!cat || !bullDog || !thirstyDog) return;

    const bool isCorrect = IsActive(cat) == (_typeMainCharacter == _TypeMainCharacter::Cat) &&
                           IsActive(bullDog) == (_typeMainCharacter == _TypeMainCharacter::BullDog) &&
                           IsActive(thirstyDog) == (_typeMainCharacter == _TypeMainCharacter::ThirstyDog);
    if (!isCorrect) Log::Error("type main character incorrect");
}

void _SaveMap::CheckBullDogInMap(const GameObject* bullDog) const {
    if (!bullDog) return Log::Error("can't find gameobject bulldog in the hierarchy");
    if (_typeCat == _TypeCat::Cat_Pitbull) {
        if (!IsActive(bullDog)) Log::Error("type Cat_pitbull must have gameobject BullDog active in the scene");
    } else if (IsActive(bullDog)) {
        Log::Error("gameobject bullDog just only exist with type cat_pitbull");
    }
}

std::vector<_DataSpline> _SaveMap::GetListDataShapeInScene() const {
    const std::vector<GameObject*> shapes = _tagged.FindAll(_TagInGame::Shape);
    if (shapes.empty()) Log::Info("<color=green> haven't shapes in the Scene</color>");
    std::vector<_DataSpline> records;
    for (const GameObject* shape : shapes) {
        // A shape without a spline is left out after ReadShape has logged it, so the record can
        // hold fewer shapes than the scene.
        if (auto record = ReadShape(*shape)) records.push_back(std::move(*record));
    }
    return records;
}

_DataSpline _SaveMap::GetDataSpline(const Spline& spline, Vector2 position) {
    _DataSpline record = ToDataSpline(spline, position);
    for (const std::uint8_t spriteIndex : *record.listSpriteDots) Log::Info(std::to_string(spriteIndex));
    return record;
}

std::optional<_DataSpline> _SaveMap::ReadShape(const GameObject& object) {
    if (const auto* shape = object.Find<SplineShape>()) {
        return GetDataSpline(shape->spline(), object.transform().position());
    }
    Log::Error(object.name + " has no spline shape component");
    return std::nullopt;
}

const GameObject* _SaveMap::FindActive(_TagInGame tag, std::string_view whenAbsent) const {
    const GameObject* object = _tagged.FindOne(tag);
    // IsActive covers null, so a missing object and one that is off share the log line, and
    // callers test just for null.
    if (IsActive(object)) return object;
    Log::Info(whenAbsent);
    return nullptr;
}

StoredList<_InfoAGameobjectOnMap> _SaveMap::ReadProps(_TagInGame tag, std::string_view whenAbsent) const {
    std::vector<_InfoAGameobjectOnMap> records;
    // Unlike FindActive, this does not ask whether a prop is switched on.
    for (const GameObject* prop : _tagged.FindAll(tag)) records.push_back(InfoOf(*prop));
    if (!records.empty()) return records;
    Log::Info(whenAbsent);
    return std::nullopt;
}

std::optional<_DataCatOnMap> _SaveMap::ReadCat() const {
    if (_typeMainCharacter != _TypeMainCharacter::Cat) return std::nullopt;
    const GameObject* cat = _tagged.FindOne(_TagInGame::Cat);
    if (!cat) Log::Error("<color=red>Can't find cat in the scene</color>");
    if (_typeCat == _TypeCat::Cat_Pitbull) {
        if (IsActive(cat)) Log::Error("gameobject cat can't exist with type Cat_pitbull");
        if (!cat) Log::Error("error: Can't find cat in the scene");
    }
    // A missing cat also ends here, since IsActive is false for null. An active cat is recorded
    // even with Cat_Pitbull, after the error above.
    if (!IsActive(cat)) return std::nullopt;

    const _InfoAGameobjectOnMap info = InfoOf(*cat);
    Log::Info(fmt::format("({}, {})", info.pos.x, info.pos.y));
    return _DataCatOnMap{info, _typeCat, _posFinishCat};
}

std::optional<_DataWater> _SaveMap::ReadWater() const {
    const GameObject* water = FindActive(_TagInGame::Water, "<color=green> haven't Water in the Scene</color>");
    if (!water) return std::nullopt;
    return _DataWater{InfoOf(*water), _distanceWaterFinish, _isScaleWater};
}

std::optional<_InfoAGameobjectOnMap> _SaveMap::ReadDuck() const {
    const GameObject* duck = FindActive(_TagInGame::Duck, "<color=green> haven't duck in the Scene</color>");
    if (!duck) return std::nullopt;
    // The wrong type of cat gives just a warning, and the duck is still recorded.
    if (_typeCat != _TypeCat::RubbleDuck) {
        Log::Info("<color=red> Check typecat, please (gameobject Duck just available in  RubbleDuck)</color>");
    }
    return InfoOf(*duck);
}

std::optional<_DataGround> _SaveMap::ReadGround() const {
    const GameObject* ground = FindActive(_TagInGame::Ground, "<color=green> haven't Ground in the Scene</color>");
    if (!ground) return std::nullopt;
    return _DataGround{InfoOf(*ground), ground->Get<BoxCollider>().size()};
}

StoredList<Vector2> _SaveMap::ReadNoDrawArea() const {
    const GameObject* area =
        FindActive(_TagInGame::ArenaDisableDraw, "<color=green> arenaDisDrawable hasn't in the scene </color>");
    if (!area) return std::nullopt;
    // The points are stored as the collider gives them, without adding the area's position.
    const std::vector<Vector2>& points = area->Get<PolygonCollider>().points();
    Log::Info(std::to_string(points.size()));
    return points;
}

std::optional<_DatacolliderArenaCheckDuck> _SaveMap::ReadZone() const {
    const GameObject* zone =
        FindActive(_TagInGame::ArenaCheckPlayer, "<color=green> arena Check Duck hasn't in the scene </color>");
    if (!zone) return std::nullopt;
    // Nothing is stored of the zone's rotation or scale.
    return _DatacolliderArenaCheckDuck{zone->transform().position(), zone->Get<BoxCollider>().size()};
}

StoredList<Vector2> _SaveMap::ReadDonut() const {
    const GameObject* donut = _tagged.FindOne(_TagInGame::Donut);
    const bool isDonutLevel = _typeCat == _TypeCat::EatSomething;
    // The donut and EatSomething must come together. Both give a list of one position, one without
    // the other gives a warning and no list, and neither gives no list silently. Whether the donut
    // is switched on is not asked.
    if (donut && isDonutLevel) return std::vector<Vector2>{donut->transform().position()};
    if (donut || isDonutLevel) {
        Log::Info("<color=red> please check again typeCat, donut must show type cat EATSOMETHING</color>");
    }
    return std::nullopt;
}

StoredList<_DataAxis> _SaveMap::ReadAxes() const {
    const std::vector<GameObject*> axes = _tagged.FindAll(_TagInGame::Axis);
    if (axes.empty()) return std::nullopt;
    Log::Info(std::to_string(axes.size()));
    std::vector<_DataAxis> records;
    records.reserve(axes.size());
    // An axis whose first child has no spline is kept with an absent shape, so the list has one
    // entry for each axis found.
    for (const GameObject* axis : axes) records.push_back({axis->transform().position(), ReadShape(FirstChild(*axis))});
    return records;
}

StoredList<Vector2> _SaveMap::ReadSingleAxes() const {
    std::vector<Vector2> positions;
    for (const GameObject* axis : _tagged.FindAll(_TagInGame::AxisSingle)) {
        positions.push_back(axis->transform().position());
    }
    if (positions.empty()) return std::nullopt;
    return positions;
}

std::optional<_DataBullDogOnMap> _SaveMap::ReadBullDog() const {
    if (_typeMainCharacter != _TypeMainCharacter::BullDog) return std::nullopt;
    const GameObject* bullDog = _tagged.FindOne(_TagInGame::BullDog);
    CheckBullDogInMap(bullDog);
    // A bull dog that is switched off has been logged as an error by now but is still recorded; a
    // wrong type of cat leaves this part absent.
    if (!bullDog || _typeCat != _TypeCat::Cat_Pitbull) return std::nullopt;
    return _DataBullDogOnMap{InfoOf(*bullDog)};
}

std::optional<_DataBoxMilk> _SaveMap::ReadMilkBox() const {
    const GameObject* box = _tagged.FindOne(_TagInGame::BoxMilk);
    if (!box) return std::nullopt;
    if (_typeMainCharacter != _TypeMainCharacter::ThirstyDog) {
        Log::Error("box milk have just only type main character is thirsty Dog");
        return std::nullopt;
    }
    // The flag is read from the file name of the picture on the box's first child, which must
    // therefore have a renderer with a sprite.
    return _DataBoxMilk{CheckIsRight(*FirstChild(*box).Get<SpriteRenderer>().sprite), InfoOf(*box)};
}

std::optional<_DataThirstyDogOnMap> _SaveMap::ReadThirstyDog() const {
    const GameObject* dog = _tagged.FindOne(_TagInGame::ThirstyDog);
    const bool isMainCharacter = _typeMainCharacter == _TypeMainCharacter::ThirstyDog;
    if (dog && isMainCharacter) return _DataThirstyDogOnMap{InfoOf(*dog)};
    if (dog) Log::Error("the thirsty dog can only be in a level whose main character is ThirstyDog");
    return std::nullopt;
}

}  // namespace inkpaw
