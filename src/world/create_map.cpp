/*
 * Turns a level record into scene objects. `GetDataMap` comes first, as it fills `_dataMap`, whose
 * parts the build routines hold by reference; `CreateMap` then starts the static and the dynamic
 * routines, each group tied to its own lifetime. Single objects sit in slots and repeated ones in
 * pools, both kept between levels, while two scene lists record what the present level has placed.
 * A clearing ends a lifetime first and then switches off its list. A replay does so for the
 * dynamic half alone and builds it again from the same record.
 */
#include "world/create_map.hpp"

#include <stdexcept>

#include "core/action_replay.hpp"
#include "core/camera_controller.hpp"
#include "core/convert_to_number.hpp"
#include "core/game_controller.hpp"
#include "core/game_installer.hpp"
#include "core/my_object_pool.hpp"
#include "data/data_game.hpp"
#include "data/key_data_game.hpp"
#include "data/record_file.hpp"
#include "data/serializer.hpp"
#include "data/setup_message_pack_aot.hpp"
#include "drawing/create_mesh.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/timing/scheduler.hpp"
#include "ui/ui_in_game.hpp"
#include "world/donut.hpp"
#include "world/level_objects.hpp"
#include "world/main_character_controller.hpp"
#include "world/milk_box/facade_box_milk.hpp"
#include "world/placement.hpp"
#include "world/spline_record.hpp"

namespace inkpaw {
namespace {

/// Seconds from a build until the dynamic objects come to life.
constexpr float kActivationDelay = 0.5f;
/// How much wider than the screen the water is when it has no width of its own.
constexpr float kWaterOverhang = 0.5f;

void SetAllActive(std::span<GameObject* const> objects, bool isActive) {
    for (GameObject* object : objects) object->SetActive(isActive);
}

// The collider gets the bare control points, not the spline that `ToSpline` makes of the same
// record. A record without points gives it an empty outline.
void SetColliderToControlPoints(const _DataSpline& record, GameObject& object) {
    object.Get<PolygonCollider>().SetPoints(OrEmpty(record.posDotSpline));
}

bool IsBath(const _DataMap& data) {
    return data.typeMainCharacter == _TypeMainCharacter::Cat && data.dataCatOnMap &&
           data.dataCatOnMap->typeCat == _TypeCat::WashingBody;
}

}  // namespace

_CreateMap& _CreateMap::Build(GameObject& object, _FileMap fileMap) {
    return object.Add<_CreateMap>(std::move(fileMap), object.assets());
}

// All four themes are loaded up front, so a change of theme between levels only moves
// `_dataThemeTextureMap` from one member to another.
_CreateMap::_CreateMap(_FileMap fileMap, Assets& assets)
    : _fileMap(std::move(fileMap)),
      _home(_DataThemeTextureMap::Load(assets, _TypeThemeTexture::Home)),
      _bathRoom(_DataThemeTextureMap::Load(assets, _TypeThemeTexture::BathRoom)),
      _park(_DataThemeTextureMap::Load(assets, _TypeThemeTexture::Park)),
      _kitchen(_DataThemeTextureMap::Load(assets, _TypeThemeTexture::Kitchen)) {
    // The level objects read their settings when they are first made; a fault must stop the start instead.
    ReadLevelObjectSettings(assets.settings());
    _FacadeBoxMilk::Settings::Read(assets.settings()["world"]["milkBox"]);
}

void _CreateMap::Inject(Container& container) {
    container.Fill(_gameController, _uiInGame, _createMeshFromArray, _numMapConvert, _scalerCanvas,
                   _mainCharacterController, _boxMilkFactory, _dataGame, _actionReplay, _scheduler);
}

// Relies on `Inject` having filled `_dataGame`. The level count is stored before
// `CheckMaxMapPlayer` is called on the same object.
void _CreateMap::OnCreate() {
    _myTrf = &transform();
    _SetupMessagePackAOT::InitializeResolver();
    _dataGame->numMapInGame = GetNumMapInGame();
    _dataGame->CheckMaxMapPlayer();
}

_Donut* _CreateMap::donut() const {
    return _donut ? &_donut->Get<_Donut>() : nullptr;
}

// Reading a level

int _CreateMap::GetNumMapInGame() const {
    const auto& groups = _fileMap.fileMap;
    // Without groups, `size() - 1` would wrap round to a huge number and `back()` would have
    // nothing to refer to.
    if (groups.empty()) throw std::out_of_range("the level catalog is empty");
    // Only the last group may be short. With three groups, the last holding 4 files, the count is
    // 2 * `kFilesPerGroup` + 4.
    return static_cast<int>((groups.size() - 1) * kFilesPerGroup + groups.back().arrFileMap.size());
}

// Level 7 gives "7.bytes": the number goes in as it is, with no padding and no shift from counting
// at 0.
std::string _CreateMap::GetPathMapInResource(int numMap) {
    return std::to_string(numMap) + ".bytes";
}

// Loads, decodes and checks before it assigns `_dataMap`, so a level that fails to decode or is
// too large leaves the earlier record in place. A number outside the catalog throws from `at`,
// ahead of the `try`, and so without a file in its message.
void _CreateMap::GetDataMap(int numMap) {
    const auto& place = _numMapConvert->ConvertNumMapToArray(numMap, kFilesPerGroup);
    const FileAsset& file = _fileMap.fileMap.at(place[0]).arrFileMap.at(place[1]);
    try {
        _buffer = SaveFile{file.bytes()}.Load<Bytes>(_KeyDataGame::keySaveDataMap);
        const std::optional<_DataMap> record = Deserialize<_DataMap>(_buffer);
        // A record that did not decode has no size to judge, so it gets past this line and is left
        // to `Required`.
        if (auto why = record ? WhyTooLarge(*record) : std::nullopt) throw DecodeError(*why);
        _dataMap = Required(record, "record");
    } catch (const DecodeError& error) {
        // Names the file in front of the reason, so that a bad level can be found. Exceptions of
        // other types pass through unchanged.
        throw DecodeError("level file " + file.where() + ": " + error.what());
    }

    // Routines of a build that was never cleared point into the record that has just been replaced.
    _staticBuild.End();
    _dynamicBuild.End();
    _mainCharacterController->SetActiveMainCharacter(_dataMap);
}

// The flag goes up when the build starts, not when it is done: routines that wait for a frame or
// for the delay still have work left when this returns.
void _CreateMap::CreateMap() {
    _isBuilt = true;
    CreateObjectStaticOnMap(_dataMap);
    CreateObjectDynamicOnMap(_dataMap);
    _scheduler->Run(ActiveGameobjectsDynamic(), _dynamicBuild);
    _gameController->cameraController().ChangeSizeCam();
}

// Themes

const _DataThemeTextureMap& _CreateMap::SetDataTextureThemeMap() {
    const _TypeThemeTexture type = _dataMap.typeThemeTexture;
    // Must come before the lookup below, because indexing the array does no bounds check of its
    // own.
    RequireTheme(type);
    if (type != _typeThemeTexture) {
        _typeThemeTexture = type;
        // The enum value is the index, so this order has to follow `_TypeThemeTexture`. It differs
        // from the order of the members, where the park stands before the kitchen.
        _dataThemeTextureMap = std::array{&_home, &_bathRoom, &_kitchen, &_park}[static_cast<std::size_t>(type)];
    }
    return *_dataThemeTextureMap;
}

void _CreateMap::ChangeImageBackGroundAndSpriteStrip() {
    const _DataThemeTextureMap& theme = SetDataTextureThemeMap();
    _uiInGame->ChangeImageBackgroundWhenCreateMap(theme.backGround);
    ApplyTheme(_shapeProfile, theme);
}

// Static objects. Each kind has a routine of its own, so a malformed record spoils only its kind.

void _CreateMap::CreateObjectStaticOnMap(const _DataMap& data) {
    const auto run = [this](Routine routine) { _scheduler->Run(std::move(routine), _staticBuild); };
    // The zone's own record does not say whether a donut is in play, so that is worked out here
    // and handed on.
    const bool hasDonut = !OrEmpty(data.posDonut).empty();
    run(WaitCreateShapes(data.dataSplinesShapeInScene));
    if (data.dataGround) run(WaitCreateGround(*data.dataGround));
    if (data.arrPointsArenaDisDrawable) run(WaitCreateArenaDisDrawable(*data.arrPointsArenaDisDrawable));
    if (data.datacolliderArenaCheckDuck) run(WaitCreateArenaCheckDuck(*data.datacolliderArenaCheckDuck, hasDonut));
}

Routine _CreateMap::WaitCreateShapes(const StoredList<_DataSpline>& records) {
    // The theme goes into `_shapeProfile`, with which the object templates were made, before the
    // first shape is refreshed.
    ChangeImageBackGroundAndSpriteStrip();
    for (const _DataSpline& record : OrEmpty(records)) {
        GameObject& shape = _gameController->myObjectPool().SpawnerPool(_dataObjectOnMap.shape(), _listShapes,
                                                                        record.posShapeInScene, _myTrf);
        // Listed before it is shaped, so that a clearing also reaches a shape whose record fails
        // in the next steps.
        _listGoStaticInScene.push_back(&shape);
        Place(shape, record.posShapeInScene);
        CreateShapes(record, shape, false);
    }
    co_return;
}

// The ground is taken switched off, waits a frame, is set up and only then shown. If the build
// ends during the wait, it stays off and unlisted. The no-draw area and the zone follow the same
// order.
Routine _CreateMap::WaitCreateGround(const _DataGround& record) {
    GameObject& ground = TakePlain(_ground, _dataObjectOnMap.ground());
    co_await NextFrame{};
    SetInfoObjectInMap(Required(record.infoGround, "infoGround"), ground);
    SetGroundSize(ground, record.sizeBoxCollider);
    ShowStatic(ground);
}

Routine _CreateMap::WaitCreateArenaDisDrawable(const std::vector<Vector2>& points) {
    GameObject& area = TakePlain(_arenaDisDrawable, _dataObjectOnMap.arenaDisDrawable());
    co_await NextFrame{};
    SetNoDrawOutline(area, points, _createMeshFromArray->CreateMeshFromArrayPoints(points));
    ShowStatic(area);
}

Routine _CreateMap::WaitCreateArenaCheckDuck(const _DatacolliderArenaCheckDuck& record, bool isForDonut) {
    GameObject& zone = TakeInjected(_arenaCheckDuck, _dataObjectOnMap.arenaCheckDuck());
    co_await NextFrame{};
    Place(zone, record.pos);
    SetZoneLook(zone, record.size, isForDonut);
    ShowStatic(zone);
}

// Listing and showing go together, since a clearing switches off just what the list holds.
void _CreateMap::ShowStatic(GameObject& object) {
    _listGoStaticInScene.push_back(&object);
    object.SetActive(true);
}

// Dynamic objects

void _CreateMap::CreateObjectDynamicOnMap(const _DataMap& data) {
    // This runs again on every replay, so the routines are tied to `_dynamicBuild`, which can end
    // without touching the static ones.
    const auto run = [this](Routine routine) { _scheduler->Run(std::move(routine), _dynamicBuild); };
    CreateProps(_dataObjectOnMap.boxMap1(), _listBoxMap1s, OrEmpty(data.infoBoxMap1s));
    CreateProps(_dataObjectOnMap.woodMap1(), _listWoodMap1s, OrEmpty(data.infowoodMap1s));
    if (data.dataWater) run(WaitCreateWater(*data.dataWater, IsBath(data)));
    if (data.infoDuck) run(WaitCreateDuck(*data.infoDuck));
    // The level has one donut: further positions in the list are ignored, and the test for
    // emptiness guards `front()`.
    if (!OrEmpty(data.posDonut).empty()) run(WaitCreateDonut(data.posDonut->front()));
    for (const _DataAxis& axis : OrEmpty(data.dataAxises)) run(WaitCreateAxis(axis));
    CreateAxisSingles(OrEmpty(data.listPosAxisSingles));
    if (data.dataBoxMilk) run(WaitCreateBoxMilk(*data.dataBoxMilk));
}

// The pool hands out whatever is off, so the objects stay on until each record has its own.
void _CreateMap::CreateProps(const Template& build, ObjectList& pool, std::span<const _InfoAGameobjectOnMap> records) {
    for (const _InfoAGameobjectOnMap& record : records) {
        GameObject& prop = _gameController->myObjectPool().SpawnerPool(build, pool, _myTrf);
        SetInfoObjectInMap(record, prop);
        _listGoDynamicInScene.push_back(&prop);
    }
    // This covers the whole pool, not just the objects used. With five boxes in the pool and three
    // records, all five go off here, and the three that were listed come back with
    // `ActiveGameobjectsDynamic`.
    SetAllActive(pool, false);
}

Routine _CreateMap::WaitCreateWater(const _DataWater& record, bool isBath) {
    GameObject& water = TakeInjected(_water, _dataObjectOnMap.water());
    // A copy, because the width may be overwritten below while the record has to stay as it was
    // read for the next replay.
    _InfoAGameobjectOnMap info = Required(record.infoWater, "infoWater");
    // The camera size counts from the middle, hence the doubling: an x of 3 gives a width scale of
    // 2 * 3 + 0.5 = 6.5.
    if (!record.isScale) info.scale.x = 2.0f * _gameController->cameraController().sizeCamDevice().x + kWaterOverhang;
    SetInfoObjectInMap(info, water);
    co_await NextFrame{};
    _listGoDynamicInScene.push_back(&water);
    if (!isBath) co_return;

    GameObject& mark = TakePlain(_bathMark, _dataObjectOnMap.bathMark());
    // The mark is placed in relation to the water, so the water must already have its final
    // position and scale.
    PlaceBathMark(mark, water, record.posPointLevelFinish);
    _listGoDynamicInScene.push_back(&mark);
}

Routine _CreateMap::WaitCreateDuck(const _InfoAGameobjectOnMap& record) {
    GameObject& duck = TakePlain(_duck, _dataObjectOnMap.duck());
    co_await NextFrame{};
    SetInfoObjectInMap(record, duck);
    _listGoDynamicInScene.push_back(&duck);
}

// Takes the position by value, so the routine keeps its own copy across the wait.
Routine _CreateMap::WaitCreateDonut(Vector2 position) {
    GameObject& donut = TakeInjected(_donut, _dataObjectOnMap.donut());
    co_await NextFrame{};
    Place(donut, position);
    _listGoDynamicInScene.push_back(&donut);
}

// The axis shows from the start, but its shape hangs still and touches nothing until the rest comes to life.
Routine _CreateMap::WaitCreateAxis(const _DataAxis& record) {
    GameObject& axis =
        _gameController->myObjectPool().SpawnerPool(_dataObjectOnMap.axis(), _listAxis, record.posAxis, _myTrf);
    _listGoDynamicInScene.push_back(&axis);

    GameObject& block = axis.transform().GetChild(0).gameObject();
    auto& body = block.Get<Rigidbody>();
    auto& collider = block.Get<PolygonCollider>();
    // A pooled axis may come back with its block turned, shifted and dynamic from its last use, so
    // the block is reset before the axis is placed.
    body.SetType(BodyType::Static);
    collider.SetTrigger(true);
    block.transform().SetLocalPosition({});
    block.transform().SetRotation(kNoRotation);
    Place(axis, record.posAxis);
    // Runs beside this routine. The collider gets its points a frame later, normally while it is
    // still a trigger.
    _scheduler->Run(CreateShape(record.dataSpline, block, true), _dynamicBuild);
    // A clearing during this wait ends the routine with the block static and its collider a
    // trigger, which is also the state that the next use sets first.
    co_await Seconds{kActivationDelay};

    collider.SetTrigger(false);
    body.SetType(BodyType::Dynamic);
    auto& hinge = axis.Get<HingeJoint>();
    hinge.SetConnectedAnchor(record.posAxis);
    hinge.SetConnectedBody(&body);
}

void _CreateMap::CreateAxisSingles(std::span<const Vector2> positions) {
    for (const Vector2 position : positions) {
        GameObject& axis = _gameController->myObjectPool().SpawnerPool(_dataObjectOnMap.axisSingle(), _listAxisSingle,
                                                                       position, _myTrf);
        auto& hinge = axis.Get<HingeJoint>();
        hinge.SetConnectedAnchor(position);
        hinge.SetConnectedBody(nullptr);
        Place(axis, position);
        _listGoDynamicInScene.push_back(&axis);
    }
    // As in `CreateProps`, the axes stay on during the loop so that no two positions get the same
    // one, and go off together until the delay is over.
    SetAllActive(_listAxisSingle, false);
}

Routine _CreateMap::WaitCreateBoxMilk(const _DataBoxMilk& record) {
    // Checked before the box is made or listed, so a record without this part leaves nothing
    // behind to be switched on.
    const _InfoAGameobjectOnMap& info = Required(record.infoBoxMilk, "infoBoxMilk");
    if (!_boxMilk) {
        _boxMilk = &_boxMilkFactory->Create().gameObject();
        _boxMilk->transform().SetParent(_myTrf);
    }
    _listGoDynamicInScene.push_back(_boxMilk);
    co_await NextFrame{};

    SetInfoObjectInMap(info, *_boxMilk);
    auto& facade = _boxMilk->Get<_FacadeBoxMilk>();
    // Set before the handler is called, so that the handler can already read the side.
    facade.isBoxRight = record.isRight;
    if (facade.initBoxMilkHandler) facade.initBoxMilkHandler();
}

// Reads the list only after the delay, so objects that joined it a frame or so after the build
// began are switched on too.
Routine _CreateMap::ActiveGameobjectsDynamic() {
    co_await Seconds{kActivationDelay};
    SetAllActive(_listGoDynamicInScene, true);
}

// Replaying and clearing

void _CreateMap::SetActiveAgainGameObject() {
    // The clearing has to come first: it ends `_dynamicBuild`, and would end the new routine too
    // if that were already running.
    ClearDynamicObjects();
    _scheduler->Run(WaitSetActiveAgainGameObject(), _dynamicBuild);
}

Routine _CreateMap::WaitSetActiveAgainGameObject() {
    co_await NextFrame{};
    _actionReplay->DoActionReplayGame();
    CreateObjectDynamicOnMap(_dataMap);
    _scheduler->Run(ActiveGameobjectsDynamic(), _dynamicBuild);
}

// Destroys nothing: slots and pools keep their objects for the next level, and only the scene
// lists are emptied.
void _CreateMap::DisableAllGameObjectInScene() {
    _isBuilt = false;
    _staticBuild.End();
    SetAllActive(_listGoStaticInScene, false);
    _listGoStaticInScene.clear();
    ClearDynamicObjects();
    _mainCharacterController->HideCharacters();
    CreateCatScare(false);
}

void _CreateMap::ClearDynamicObjects() {
    _dynamicBuild.End();
    SetAllActive(_listGoDynamicInScene, false);
    _listGoDynamicInScene.clear();
}

// What the characters ask of the level

void _CreateMap::CreateCatScare(bool isActive) {
    // Made at the first call that wants it shown. A clearing before that passes false and creates
    // nothing.
    if (isActive && !_catScare) {
        _catScare = &InstantiateObject(_dataObjectOnMap.catScare());
        // Placed once, when it is made: a camera size of 5 in y puts it at (0, -5), and later
        // calls leave it there.
        _catScare->transform().SetPosition({0.0f, -_gameController->cameraController().sizeCamDevice().y});
    }
    if (_catScare) _catScare->SetActive(isActive);
}

// The boxes go off but stay in the dynamic list, so a later replay or clearing still handles them.
void _CreateMap::DoWin() {
    SetAllActive(_listBoxMap1s, false);
}

// Single objects

void _CreateMap::CreateShapes(const std::optional<_DataSpline>& record, GameObject& object, bool isChangePoliCollider) {
    if (!record) return;
    auto& shape = object.Get<SplineShape>();
    const auto show = [&shape](Spline spline) {
        shape.SetSpline(std::move(spline));
        shape.Refresh();
    };
    // A malformed record must not leave the outline of an earlier level standing.
    show({});
    show(ToSpline(*record));
    if (isChangePoliCollider) SetColliderToControlPoints(*record, object);
}

Routine _CreateMap::CreateShape(std::optional<_DataSpline> record, GameObject& object, bool isChangePoliCollider) {
    // Passes false so that the collider is left for after the wait. The record is held by value
    // for that second read, while `object` must outlive the routine.
    CreateShapes(record, object, false);
    co_await NextFrame{};
    if (record && isChangePoliCollider) SetColliderToControlPoints(*record, object);
}

void _CreateMap::SetInfoObjectInMap(const _InfoAGameobjectOnMap& info, GameObject& object) {
    Place(object, info);
}

GameObject& _CreateMap::InstantiateObject(const Template& build) {
    return scene().Instantiate(build, _myTrf);
}

GameObject& _CreateMap::TakePlain(GameObject*& slot, const Template& build) {
    if (!slot) slot = &InstantiateObject(build);
    slot->SetActive(false);
    return *slot;
}

// Works as `TakePlain` does, but the installer makes the object without being given a parent, so
// it is put under the builder here, once.
GameObject& _CreateMap::TakeInjected(GameObject*& slot, const Template& build) {
    if (!slot) {
        slot = &_GameInstaller::InstantiateAutoInjectHandler(build);
        slot->transform().SetParent(_myTrf);
    }
    slot->SetActive(false);
    return *slot;
}

}  // namespace inkpaw
