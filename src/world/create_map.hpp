#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/catalogs.hpp"
#include "data/data_map.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"
#include "world/main_character.hpp"
#include "world/object_on_map.hpp"
#include "world/theme.hpp"

namespace inkpaw {

class Scheduler;
class _ActionReplay;
class _DataGame;
class _Donut;
class _FacadeBoxMilk;
class _GameController;
class _ICreateMeshFromArrayPointsable;
class _INumMapConvertable;
class _MainCharacterController;
class _ScalerCanvas;
class _UI_InGame;
template <class T>
class ObjectFactory;

/// The level builder: reads a level from the catalog and turns it into scene objects, which later levels reuse.
/// Static objects are placed once for a level. Dynamic ones come to life together, and again after every replay.
class _CreateMap : public Component, public _IWinable {
public:
    static _CreateMap& Build(GameObject& object, _FileMap fileMap);

    _CreateMap(_FileMap fileMap, Assets& assets);

    /// The level last read.
    const _DataMap& dataMap() const { return _dataMap; }
    /// False after a clearing, and so for a level that could not be read or set up.
    bool isBuilt() const { return _isBuilt; }
    /// Null until a level has needed one.
    _Donut* donut() const;

    int GetNumMapInGame() const;
    static std::string GetPathMapInResource(int numMap);
    /// Reads the level, counted from 0, and sets its main character up.
    void GetDataMap(int numMap);

    void CreateMap();
    /// `data` must last until the level is cleared.
    void CreateObjectStaticOnMap(const _DataMap& data);
    void CreateObjectDynamicOnMap(const _DataMap& data);
    /// The builder's share of a replay.
    void SetActiveAgainGameObject();
    /// Clears the level, its main character included.
    void DisableAllGameObjectInScene();

    void CreateCatScare(bool isActive);
    /// The win action of gift-box levels: the boxes give way to the cat's own.
    void DoWin() override;

    const _DataThemeTextureMap& SetDataTextureThemeMap();
    void ChangeImageBackGroundAndSpriteStrip();

    static void CreateShapes(const std::optional<_DataSpline>& record, GameObject& object, bool isChangePoliCollider);
    /// As `CreateShapes`, but the collider follows a frame later.
    static Routine CreateShape(std::optional<_DataSpline> record, GameObject& object, bool isChangePoliCollider);
    static void SetInfoObjectInMap(const _InfoAGameobjectOnMap& info, GameObject& object);
    GameObject& InstantiateObject(const Template& build);

private:
    using ObjectList = std::vector<GameObject*>;

    void Inject(Container& container) override;
    void OnCreate() override;

    Routine WaitCreateShapes(const StoredList<_DataSpline>& records);
    Routine WaitCreateGround(const _DataGround& record);
    Routine WaitCreateArenaDisDrawable(const std::vector<Vector2>& points);
    Routine WaitCreateArenaCheckDuck(const _DatacolliderArenaCheckDuck& record, bool isForDonut);
    void ShowStatic(GameObject& object);

    void CreateProps(const Template& build, ObjectList& pool, std::span<const _InfoAGameobjectOnMap> records);
    Routine WaitCreateWater(const _DataWater& record, bool isBath);
    Routine WaitCreateDuck(const _InfoAGameobjectOnMap& record);
    Routine WaitCreateDonut(Vector2 position);
    Routine WaitCreateAxis(const _DataAxis& record);
    void CreateAxisSingles(std::span<const Vector2> positions);
    Routine WaitCreateBoxMilk(const _DataBoxMilk& record);
    Routine ActiveGameobjectsDynamic();
    Routine WaitSetActiveAgainGameObject();

    /// Both give the one object of a kind switched off, so that it meets nothing before it is placed.
    GameObject& TakePlain(GameObject*& slot, const Template& build);
    GameObject& TakeInjected(GameObject*& slot, const Template& build);
    void ClearDynamicObjects();

    _FileMap _fileMap;
    SplineProfile _shapeProfile = MakeShapeProfile();
    _ObjectOnMap _objectOnMap = _ObjectOnMap::With(_shapeProfile);
    _DataObjectOnMap _dataObjectOnMap{_objectOnMap};
    _DataThemeTextureMap _home;
    _DataThemeTextureMap _bathRoom;
    _DataThemeTextureMap _park;
    _DataThemeTextureMap _kitchen;
    const _DataThemeTextureMap* _dataThemeTextureMap = nullptr;
    _TypeThemeTexture _typeThemeTexture = _TypeThemeTexture::Null;

    _DataMap _dataMap;
    Bytes _buffer;
    bool _isBuilt = false;
    Transform* _myTrf = nullptr;
    /// Each ends when its objects are cleared, so that a build under way brings none of them back.
    Lifetime _staticBuild;
    Lifetime _dynamicBuild;

    GameObject* _water = nullptr;
    GameObject* _bathMark = nullptr;
    GameObject* _duck = nullptr;
    GameObject* _ground = nullptr;
    GameObject* _arenaDisDrawable = nullptr;
    GameObject* _arenaCheckDuck = nullptr;
    GameObject* _donut = nullptr;
    GameObject* _catScare = nullptr;
    GameObject* _boxMilk = nullptr;
    ObjectList _listShapes;
    ObjectList _listBoxMap1s;
    ObjectList _listWoodMap1s;
    ObjectList _listAxis;
    ObjectList _listAxisSingle;
    ObjectList _listGoStaticInScene;
    ObjectList _listGoDynamicInScene;

    _GameController* _gameController = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _ICreateMeshFromArrayPointsable* _createMeshFromArray = nullptr;
    _INumMapConvertable* _numMapConvert = nullptr;
    _ScalerCanvas* _scalerCanvas = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    ObjectFactory<_FacadeBoxMilk>* _boxMilkFactory = nullptr;
    _DataGame* _dataGame = nullptr;
    _ActionReplay* _actionReplay = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
