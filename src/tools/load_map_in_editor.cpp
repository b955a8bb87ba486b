/*
 * Loads a level record from its file and arranges the scene's existing objects to match it.
 * SetupResolver comes first: it switches the objects on and lists them by tag. LoadMap then reads
 * and checks a record, and Show copies its settings, ties the inspector's views to it and applies
 * it part by part. Edits made through the views land in the record itself, so ReloadDataMap can
 * show them again and ResaveDataMap can write them back. Records are validated before objects are
 * touched, because applying one hides and moves objects as it goes.
 */
#include "tools/load_map_in_editor.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/convert_to_number.hpp"
#include "data/generated_resolver.hpp"
#include "data/record_file.hpp"
#include "data/setup_message_pack_aot.hpp"
#include "platform/base/log.hpp"
#include "platform/render/spline_shape.hpp"
#include "tools/choices.hpp"
#include "tools/level_files.hpp"
#include "tools/save_map.hpp"
#include "tools/scene_object.hpp"
#include "world/level_objects.hpp"
#include "world/placement.hpp"
#include "world/spline_record.hpp"
#include "world/theme.hpp"

namespace inkpaw {
namespace {

constexpr std::string_view kNothingLoaded = "no level has been loaded";

void LogMissing(std::string_view what) {
    Log::Info(fmt::format("<color=red> Can't find {0} in the scene, ensure the {0} are in the scene</color>", what));
}

// Goes down through all levels of children but leaves the given object's own state alone. Each
// child is switched on before its own children are visited.
void SwitchOnAllBelow(const GameObject& object) {
    for (const Transform* child : object.transform().children()) {
        child->gameObject().SetActive(true);
        SwitchOnAllBelow(child->gameObject());
    }
}

// Accepts null, so callers can pass on the result of a lookup that found nothing.
void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

// Does nothing when either side is absent: an element may exist without placement data, and a
// scene without the object.
void PlaceIfThere(GameObject* object, const std::optional<_InfoAGameobjectOnMap>& info) {
    if (object && info) Place(*object, *info);
}

/// Shows and places the object when the level has the element, and hides it otherwise.
template <class Element>
void ShowOrHide(GameObject* object, const std::optional<Element>& element,
                std::optional<_InfoAGameobjectOnMap> Element::*info) {
    if (object) object->SetActive(element.has_value());
    // Reads as (*element).*info: the member pointer picks the placement out of whichever element
    // type is passed. An element without placement data is shown where it already stands.
    if (element) PlaceIfThere(object, *element.*info);
}

/// The encoded form lines up every number of the record, however deep it lies.
bool IsFinite(const _DataMap& map) {
    using Kind = MessagePackReader::Kind;
    MessagePackWriter writer;
    Encode(writer, map);
    // Only the header of an array is consumed, so its items come up next in the same loop. For
    // [1.5, [2, NaN]] it reads a header, 1.5 and a second header, skips the integer 2, and then
    // returns false at NaN.
    for (MessagePackReader reader{writer.bytes()}; !reader.rest().empty();) {
        if (reader.nextKind() == Kind::Array) {
            reader.ReadArrayHeader();
        } else if (reader.nextKind() != Kind::Float) {
            reader.Skip();
        } else if (!std::isfinite(reader.ReadFloat())) {
            return false;
        }
    }
    return true;
}

/// Throws for what would stop a load halfway.
void Validate(const _DataMap& map) {
    if (!IsFinite(map)) throw std::runtime_error("the level holds a number that is not finite");
    RequireTheme(map.typeThemeTexture);
    // The splines are built only to let a bad one throw now; the results are dropped, and
    // CreateShape builds them again.
    for (const _DataSpline& shape : OrEmpty(map.dataSplinesShapeInScene)) ToSpline(shape);
    for (const _DataAxis& axis : OrEmpty(map.dataAxises)) {
        if (axis.dataSpline) ToSpline(*axis.dataSpline);
    }
}

_DataMap ReadLevel(const FileAsset& file) {
    const Bytes bytes = file.bytes();
    try {
        const std::optional<_DataMap> record = FromFileBytes<_DataMap>(bytes);
        // Runs inside the try block, so a record that is absent or fails validation is reported
        // with the file's name, just like bytes that cannot be decoded.
        Validate(Required(record, "record"));
        return *record;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("level file {} is damaged: {}", file.name(), error.what()));
    }
}

std::string TextOf(const std::optional<_DataCatOnMap>& cat) {
    return cat ? fmt::format("data cat: {}", choices::NameIn(choices::kCats, cat->typeCat)) : "data cat: none";
}

}  // namespace

// Has to run before each LoadMap, which uses the setup up. Reloading and re-saving do not ask for
// it again.
void _LoadMapInEditor::SetupResolver() {
    SwitchOnCharacters();
    SwitchOnAllBelow(gameObject());
    _isSetup = true;
    _SetupMessagePackAOT::InitializeResolver();
    // Listed once, after the objects have been switched on, and used by every load and reload that
    // follows. Objects created later have to be added by hand, as ApplyGroup does with its copies.
    _tagged = TaggedObjects{scene()};
}

void _LoadMapInEditor::SwitchOnCharacters() const {
    const GameObject* characters = scene().Find(kCharactersName);
    const auto switchOn = [characters](std::string_view name, std::string_view whenMissing) {
        // Without the group that holds the characters, neither can be found, and both are logged
        // as errors.
        GameObject* character = characters ? characters->FindChild(name) : nullptr;
        character ? character->SetActive(true) : Log::Error(whenMissing);
    };
    switchOn("Cat", "can't find cat");
    switchOn("BullDog", "can't find bull dog");
}

void _LoadMapInEditor::LoadMap(int numMap) {
    if (!_isSetup) return;
    const FileAsset& file = FileToLoad(numMap);
    // ReadLevel throws before the assignment, so after a damaged file the previous record, name
    // and path still belong together, and the setup can be used for another try.
    _dataMap = ReadLevel(file);
    _loadedName = file.name();
    _loadedFile = file.path();
    // Cleared before Show, so another LoadMap does nothing until SetupResolver has run again.
    _isSetup = false;
    Show();
}

const FileAsset& _LoadMapInEditor::FileToLoad(int numMap) const {
    if (_isLoadSingleFile) {
        if (!_singleFileMap) throw std::runtime_error("no single level file has been chosen");
        return *_singleFileMap;
    }
    try {
        _ConvertToNumber converter;
        // Splits the number into a group and a place within it. Both lookups use at(), so a number
        // outside the catalog ends in the message below instead of reading past an array.
        const auto& place = converter.ConvertNumMapToArray(numMap, kFilesPerGroup);
        return _fileMap.fileMap.at(place[0]).arrFileMap.at(place[1]);
    } catch (const std::out_of_range&) {
        throw std::runtime_error(fmt::format("the catalog has no level {}", numMap));
    }
}

void _LoadMapInEditor::ReloadDataMap() {
    if (!_dataMap) return Log::Error(kNothingLoaded);
    // The record may have been edited through the views since it was loaded, so it is checked
    // again before its objects are hidden and moved.
    Validate(*_dataMap);
    Show();
}

bool _LoadMapInEditor::ResaveDataMap() {
    // The name becomes part of a path, so a single file called level3 can be shown but not
    // re-saved from here.
    if (!_dataMap || !IsFileNumber(_loadedName)) {
        Log::Error(_dataMap ? "the loaded file's name is not a level number" : kNothingLoaded);
        return false;
    }
    // The views share their elements, so their edits are in the record already.
    Validate(*_dataMap);
    // These two settings are the loader's own copies and not shared views, so they have to be
    // carried back by hand before writing.
    _dataMap->typeMainCharacter = _typeMainCharacter;
    _dataMap->typeThemeTexture = _typeThemeTexture;
    LevelFileHolding(LevelFilePath(_dataFolder, _loadedName), *_dataMap).Sync();
    return true;
}

void _LoadMapInEditor::Show() {
    // Taken from the record on every load and reload, so a choice that has not been re-saved is
    // replaced by the record's value.
    _typeThemeTexture = _dataMap->typeThemeTexture;
    _typeMainCharacter = _dataMap->typeMainCharacter;
    FillViews();
    ApplyRecord(*_dataMap);
}

// Ties every view to its element in the current record, and keeps what Share returns as the flag
// for showing that view. It has to run again whenever the record is replaced, which is why Show
// calls it before applying anything.
void _LoadMapInEditor::FillViews() {
    _DataMap& map = *_dataMap;
    _isShowDataCat = _dataCatOnMap.Share(map.dataCatOnMap);
    _isShowDataBulldog = _dataBullDogOnMap.Share(map.dataBullDogOnMap);
    _isShowDataListShape = _listDataShape.Share(map.dataSplinesShapeInScene);
    _isShowDataListBox = _listDataBox.Share(map.infoBoxMap1s);
    _isShowDataListWood = _listDataWood.Share(map.infowoodMap1s);
    _isShowDataWater = _dataWater.Share(map.dataWater);
    _isShowDataDuck = _dataDuck.Share(map.infoDuck);
    _isShowDataGround = _dataGround.Share(map.dataGround);
    _isShowDataListPointsArenaDisableDraw = _dataDisableDraw.Share(map.arrPointsArenaDisDrawable);
    _isShowDataDataColliderArenaCheckDuck = _dataColliderCheckDuck.Share(map.datacolliderArenaCheckDuck);
    _isShowDataPosDonut = _posDonut.Share(map.posDonut);
    _isShowDataListAxis = _dataAxises.Share(map.dataAxises);
    typeThemeTexture = map.typeThemeTexture;
    _isShowDataListAxisSingle = _listPosAxisSingles.Share(map.listPosAxisSingles);
    _isShowDataBoxMilk = _dataBoxMilk.Share(map.dataBoxMilk);
    _isShowDataThirstyDog = _dataThirstyDog.Share(map.dataThirstyDogOnMap);
}

template <class Entry, class ApplyEntry>
void _LoadMapInEditor::ApplyGroup(_TagInGame tag, const StoredList<Entry>& entries, ApplyEntry apply) {
    std::vector<GameObject*> group = _tagged.FindAll(tag);
    // At least one object with the tag is needed as the model for copies, so without one the whole
    // group of records is skipped with a message.
    if (group.empty()) return LogMissing(NameOf(tag));

    // All are hidden first, and only as many as there are records come back: with 5 objects and 3
    // records, the last two stay hidden.
    for (GameObject* object : group) object->SetActive(false);
    const auto records = OrEmpty(entries);
    // With 1 object and 3 records, two copies are made below the loader, each taking its
    // properties from the first object. They join the tag list, so a reload finds 3 objects and
    // makes no more.
    while (group.size() < records.size()) {
        GameObject& copy =
            scene().Instantiate([&](GameObject& object) { BuildSceneObject(object, tag, _profile); }, &transform());
        Apply(Describe(*group.front()), copy);
        _tagged.Add(copy);
        group.push_back(&copy);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        group[i]->SetActive(true);
        apply(records[i], *group[i]);
    }
}

void _LoadMapInEditor::ApplyRecord(const _DataMap& map) {
    const auto place = [](const auto& where, GameObject& object) { Place(object, where); };
    ApplyGroup(_TagInGame::Shape, map.dataSplinesShapeInScene, CreateShape);
    ApplyGroup(_TagInGame::BoxMap1, map.infoBoxMap1s, place);
    ApplyGroup(_TagInGame::WoodMap1, map.infowoodMap1s, place);
    ApplyWater(map);
    ApplyCat(map);
    ApplyDuck(map);
    ApplyGround(map);
    ApplyNoDrawArea(map);
    ApplyDonut(map);
    // An axis keeps its spline on its first child, so the axis is placed first and the shape is
    // then set on the child.
    ApplyGroup(_TagInGame::Axis, map.dataAxises, [](const _DataAxis& axis, GameObject& object) {
        Place(object, axis.posAxis);
        CreateShape(axis.dataSpline, FirstChild(object));
    });
    ApplyGroup(_TagInGame::AxisSingle, map.listPosAxisSingles, place);
    ApplyDogsAndMilk(map);
}

// For objects whose absence the designer should hear about. It may still return null after
// logging, so callers check the result or pass it to a helper that accepts null.
GameObject* _LoadMapInEditor::FindSingle(_TagInGame tag) const {
    GameObject* object = _tagged.FindOne(tag);
    if (!object) LogMissing(NameOf(tag));
    return object;
}

void _LoadMapInEditor::ApplyWater(const _DataMap& map) const {
    GameObject* water = FindSingle(_TagInGame::Water);
    // A level without water hides the object and logs no settings. With water, the settings are
    // logged even if the scene has no object to place.
    if (!map.dataWater) return Hide(water);
    PlaceIfThere(water, map.dataWater->infoWater);
    Log::Info(fmt::format("data water: iscale = {}--- pospointLevelFinis = {}",
                          map.dataWater->isScale ? "True" : "False", map.dataWater->posPointLevelFinish));
}

void _LoadMapInEditor::ApplyCat(const _DataMap& map) const {
    // The finish marker is looked up by name among the loader's children, not by tag, and serves
    // the cat alone: without cat data it is hidden as well.
    GameObject* marker = gameObject().FindChild(kFinishMarkerName);
    if (!marker) LogMissing(kFinishMarkerName);
    Log::Info(TextOf(map.dataCatOnMap));
    if (map.dataCatOnMap) {
        PlaceIfThere(FindSingle(_TagInGame::Cat), map.dataCatOnMap->infoCat);
        if (marker) marker->transform().SetPosition(map.dataCatOnMap->posFinishCat);
    } else {
        // Looked up without a message, since a level that has no cat does not need the object.
        Hide(_tagged.FindOne(_TagInGame::Cat));
        Hide(marker);
    }
}

void _LoadMapInEditor::ApplyDuck(const _DataMap& map) const {
    GameObject* duck = FindSingle(_TagInGame::Duck);
    GameObject* zone = FindSingle(_TagInGame::ArenaCheckPlayer);
    map.infoDuck ? PlaceIfThere(duck, map.infoDuck) : Hide(duck);

    // A donut level has a zone without a duck, and would lose its goal if the zone were hidden too.
    const bool hasDonut = !OrEmpty(map.posDonut).empty();
    // The zone needs its own record and a goal to serve. A duck or a donut with collider data
    // keeps it; collider data alone, or a goal without that data, hides it.
    if (!zone || !map.datacolliderArenaCheckDuck || !(map.infoDuck || hasDonut)) return Hide(zone);
    Place(*zone, map.datacolliderArenaCheckDuck->pos);
    // The last argument is true whenever the level has a donut, even if it has a duck as well.
    SetZoneLook(*zone, map.datacolliderArenaCheckDuck->size, hasDonut);
}

void _LoadMapInEditor::ApplyGround(const _DataMap& map) const {
    GameObject* ground = FindSingle(_TagInGame::Ground);
    // One exit covers both cases: a null object passes through Hide unchanged, and an object
    // without a record is hidden.
    if (!ground || !map.dataGround) return Hide(ground);
    PlaceIfThere(ground, map.dataGround->infoGround);
    SetGroundSize(*ground, map.dataGround->sizeBoxCollider);
}

void _LoadMapInEditor::ApplyNoDrawArea(const _DataMap& map) const {
    GameObject* area = FindSingle(_TagInGame::ArenaDisableDraw);
    // The points are dereferenced below, so an absent list has to leave here.
    if (!area || !map.arrPointsArenaDisDrawable) return Hide(area);
    SetNoDrawPoints(*area, *map.arrPointsArenaDisDrawable);
}

void _LoadMapInEditor::ApplyDonut(const _DataMap& map) const {
    GameObject* donut = FindSingle(_TagInGame::Donut);
    // An absent list and an empty one count alike as no donut.
    const bool hasPosition = !OrEmpty(map.posDonut).empty();
    if (!hasPosition) Log::Info("<color=red> data position donut don't save in file </color>");
    if (!donut) return;
    donut->SetActive(hasPosition);
    // Only the first position is used. Reaching into the list is valid here because hasPosition
    // implies that it exists and has an entry.
    if (hasPosition) Place(*donut, map.posDonut->front());
}

void _LoadMapInEditor::ApplyDogsAndMilk(const _DataMap& map) const {
    // Logs a lost object only when the level needs it; a level without a bulldog or milk box
    // passes without a message, and the object, if there is one, is hidden.
    const auto find = [this](_TagInGame tag, bool isNeeded) {
        return isNeeded ? FindSingle(tag) : _tagged.FindOne(tag);
    };
    ShowOrHide(find(_TagInGame::BullDog, map.dataBullDogOnMap.has_value()), map.dataBullDogOnMap,
               &_DataBullDogOnMap::infoBullDog);
    ShowOrHide(find(_TagInGame::BoxMilk, map.dataBoxMilk.has_value()), map.dataBoxMilk, &_DataBoxMilk::infoBoxMilk);

    // Looked up directly because its absence is logged as an error with a text of its own.
    GameObject* thirstyDog = _tagged.FindOne(_TagInGame::ThirstyDog);
    if (map.dataThirstyDogOnMap && !thirstyDog) Log::Error("gameobject ThirstyDog not found or inactive");
    ShowOrHide(thirstyDog, map.dataThirstyDogOnMap, &_DataThirstyDogOnMap::infoThirstyDog);
}

void _LoadMapInEditor::CreateShape(const std::optional<_DataSpline>& record, GameObject& shape) {
    // A list may hold an empty entry; its object then keeps the place and outline it has.
    if (!record) return;
    Place(shape, record->posShapeInScene);
    shape.Get<SplineShape>().SetSpline(ToSpline(*record));
}

}  // namespace inkpaw
