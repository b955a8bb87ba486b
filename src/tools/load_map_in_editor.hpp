#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/convert_enum.hpp"
#include "data/catalogs.hpp"
#include "data/data_map.hpp"
#include "platform/scene/component.hpp"
#include "tools/tagged_objects.hpp"

namespace inkpaw {

struct SplineProfile;

/// The object whose children are the cat and the bull dog of an editing scene.
inline constexpr std::string_view kCharactersName = "MainCharacter";

/// Shows one element of a level's record, so that editing the view edits the record. For an element that the record
/// lacks it shows a blank that goes nowhere.
template <class T>
class RecordView {
public:
    T& operator*() { return _shared ? *_shared : _blank; }
    T* operator->() { return &**this; }

    /// Returns whether the element is there.
    bool Share(std::optional<T>& element) {
        _shared = element ? &*element : nullptr;
        _blank = {};
        return element.has_value();
    }

private:
    T* _shared = nullptr;
    T _blank{};
};

/// The level loader: lays a level file out with the tagged objects of an editing scene, shows its record for editing
/// by hand, and writes that record back.
class _LoadMapInEditor : public Component {
public:
    /// Copies of shapes take `profile`, which outlives them.
    _LoadMapInEditor(std::filesystem::path dataFolder, const SplineProfile& profile)
        : _dataFolder(std::move(dataFolder)), _profile(profile) {}

    // What the inspector sets.
    bool _isLoadSingleFile = false;
    _FileMap _fileMap;
    std::optional<FileAsset> _singleFileMap;
    _TypeThemeTexture _typeThemeTexture = _TypeThemeTexture::Home;
    _TypeMainCharacter _typeMainCharacter = _TypeMainCharacter::Cat;

    // The views, each editable while its flag is set.
    RecordView<_DataCatOnMap> _dataCatOnMap;
    RecordView<_DataBullDogOnMap> _dataBullDogOnMap;
    RecordView<std::vector<_DataSpline>> _listDataShape;
    RecordView<std::vector<_InfoAGameobjectOnMap>> _listDataBox;
    RecordView<std::vector<_InfoAGameobjectOnMap>> _listDataWood;
    RecordView<_DataWater> _dataWater;
    RecordView<_InfoAGameobjectOnMap> _dataDuck;
    RecordView<_DataGround> _dataGround;
    RecordView<std::vector<Vector2>> _dataDisableDraw;
    RecordView<_DatacolliderArenaCheckDuck> _dataColliderCheckDuck;
    RecordView<std::vector<Vector2>> _posDonut;
    RecordView<std::vector<_DataAxis>> _dataAxises;
    RecordView<std::vector<Vector2>> _listPosAxisSingles;
    RecordView<_DataBoxMilk> _dataBoxMilk;
    RecordView<_DataThirstyDogOnMap> _dataThirstyDog;
    /// Only a copy, for display.
    _TypeThemeTexture typeThemeTexture = _TypeThemeTexture::Home;

    bool _isShowDataCat = false;
    bool _isShowDataBulldog = false;
    bool _isShowDataListShape = false;
    bool _isShowDataListBox = false;
    bool _isShowDataListWood = false;
    bool _isShowDataWater = false;
    bool _isShowDataDuck = false;
    bool _isShowDataGround = false;
    bool _isShowDataListPointsArenaDisableDraw = false;
    bool _isShowDataDataColliderArenaCheckDuck = false;
    bool _isShowDataPosDonut = false;
    bool _isShowDataListAxis = false;
    bool _isShowDataListAxisSingle = false;
    bool _isShowDataBoxMilk = false;
    bool _isShowDataThirstyDog = false;

    bool isSetup() const { return _isSetup; }
    /// Absent until a level has been loaded.
    const std::optional<_DataMap>& dataMap() const { return _dataMap; }
    /// The name of the file that the record came from, which is its number.
    const std::string& loadedName() const { return _loadedName; }
    /// Where that file lies; empty for one in memory.
    const std::filesystem::path& loadedFile() const { return _loadedFile; }

    /// Switches every level object on, takes the list of them, and arms one load.
    void SetupResolver();
    /// Does nothing unless it is armed. A missing or damaged file throws `std::runtime_error` and changes nothing.
    void LoadMap(int numMap);
    /// Lays the record out again, after edits in the views. One that they left malformed throws and changes nothing.
    void ReloadDataMap();
    /// Writes the record under the number of the file that it came from. Returns whether it did.
    bool ResaveDataMap();

private:
    void SwitchOnCharacters() const;
    const FileAsset& FileToLoad(int numMap) const;
    void Show();
    void FillViews();

    void ApplyRecord(const _DataMap& map);
    template <class Entry, class ApplyEntry>
    void ApplyGroup(_TagInGame tag, const StoredList<Entry>& entries, ApplyEntry apply);
    /// Logs an object that is missing.
    GameObject* FindSingle(_TagInGame tag) const;
    void ApplyWater(const _DataMap& map) const;
    void ApplyCat(const _DataMap& map) const;
    void ApplyDuck(const _DataMap& map) const;
    void ApplyGround(const _DataMap& map) const;
    void ApplyNoDrawArea(const _DataMap& map) const;
    void ApplyDonut(const _DataMap& map) const;
    void ApplyDogsAndMilk(const _DataMap& map) const;
    static void CreateShape(const std::optional<_DataSpline>& record, GameObject& shape);

    std::filesystem::path _dataFolder;
    const SplineProfile& _profile;
    bool _isSetup = false;
    TaggedObjects _tagged;
    std::optional<_DataMap> _dataMap;
    std::string _loadedName;
    std::filesystem::path _loadedFile;
    [[maybe_unused]] _ConvertEnum _convertEnum;
};

}  // namespace inkpaw
