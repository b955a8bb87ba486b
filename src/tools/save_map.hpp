#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/data_map.hpp"
#include "platform/render/spline.hpp"
#include "platform/scene/component.hpp"
#include "platform/storage/save_file.hpp"
#include "tools/tagged_objects.hpp"

namespace inkpaw {

struct Picture;

/// The child of the level tools' object that marks where the cat goes on a win.
inline constexpr std::string_view kFinishMarkerName = "posFinishCat";

/// The level writer: turns the tagged objects of an editing scene into a level file. It logs a designer's mistakes
/// and goes on.
class _SaveMap : public Component {
public:
    explicit _SaveMap(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    // What the inspector sets and shows.
    int _numMap = 0;
    _TypeMainCharacter _typeMainCharacter = _TypeMainCharacter::Cat;
    _TypeCat _typeCat = _TypeCat::OpenGift;
    _TypeThemeTexture _typeThemeTexture = _TypeThemeTexture::Home;
    Vector2 _posFinishCat{};
    bool _isScaleWater = false;
    float _distanceWaterFinish = 0.0f;

    // The inspector's enabling rules.
    bool isSetup() const { return _isSetup; }
    bool hasFinishMarker() const { return _typeMainCharacter == _TypeMainCharacter::Cat; }
    bool hasWaterSettings() const;

    /// Takes the list of tagged objects, and arms one save.
    void SetupResolver();
    void GetPosFinishCat();
    /// Does nothing unless it is armed.
    void DoSaveMap();
    /// The record that a save would write.
    _DataMap MakeDataMap() const;

    static bool CheckValueDistance(float value, std::string& errorMessage);
    static bool CheckIsRight(const Picture& sprite);

private:
    void CreateFileMap();
    void CheckMainCharacter() const;
    void CheckBullDogInMap(const GameObject* bullDog) const;
    std::vector<_DataSpline> GetListDataShapeInScene() const;
    static _DataSpline GetDataSpline(const Spline& spline, Vector2 position);
    static std::optional<_DataSpline> ReadShape(const GameObject& object);

    /// Null, after logging `whenAbsent`, for an object that is missing or switched off.
    const GameObject* FindActive(_TagInGame tag, std::string_view whenAbsent) const;
    StoredList<_InfoAGameobjectOnMap> ReadProps(_TagInGame tag, std::string_view whenAbsent) const;
    std::optional<_DataCatOnMap> ReadCat() const;
    std::optional<_DataWater> ReadWater() const;
    std::optional<_InfoAGameobjectOnMap> ReadDuck() const;
    std::optional<_DataGround> ReadGround() const;
    StoredList<Vector2> ReadNoDrawArea() const;
    std::optional<_DatacolliderArenaCheckDuck> ReadZone() const;
    StoredList<Vector2> ReadDonut() const;
    StoredList<_DataAxis> ReadAxes() const;
    StoredList<Vector2> ReadSingleAxes() const;
    std::optional<_DataBullDogOnMap> ReadBullDog() const;
    std::optional<_DataBoxMilk> ReadMilkBox() const;
    std::optional<_DataThirstyDogOnMap> ReadThirstyDog() const;

    std::filesystem::path _dataFolder;
    bool _isSetup = false;
    TaggedObjects _tagged;
    SaveFile _fileMap;
};

}  // namespace inkpaw
