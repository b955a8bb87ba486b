#include "tools/editor/workspace.hpp"

#include <charconv>
#include <utility>

#include "platform/base/log.hpp"
#include "tools/level_files.hpp"
#include "tools/load_map_in_editor.hpp"
#include "tools/save_map.hpp"
#include "tools/scene_file.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

SceneDescription StartingScene() {
    return {.finish = Vector2{0.0f, -2.4f},
            .objects = {
                {.tag = _TagInGame::Cat, .position = {-1.8f, -2.4f}},
                {.tag = _TagInGame::Ground, .position = {0.0f, -13.0f}, .size = {30.0f, 20.0f}},
            }};
}

SceneDescription SceneOfEveryKind() {
    constexpr std::size_t kColumns = 3;
    constexpr Vector2 kFirstPlace{-3.0f, 4.0f};
    constexpr Vector2 kSpacing{3.0f, -2.0f};
    SceneDescription description;
    for (const ObjectKind& kind : ObjectKinds()) {
        const std::size_t index = description.objects.size();
        const Vector2 cell{index % kColumns, index / kColumns};
        SceneObject object = StockObject(kind.tag, kFirstPlace + cell * kSpacing);
        object.size = Vector2{1.0f};
        description.objects.push_back(std::move(object));
    }
    return description;
}

}  // namespace

Workspace::Workspace(Assets& assets, fs::path dataFolder) : _assets(assets), _dataFolder(std::move(dataFolder)) {
    New();
}

fs::path Workspace::scenesFolder() const {
    return fs::weakly_canonical(fs::absolute(_dataFolder) / "../levels");
}

void Workspace::New() {
    Replace(StartingScene(), {});
}

void Workspace::Open(const fs::path& file) {
    Replace(ReadSceneFile(file), file);
}

void Workspace::SaveAs(const fs::path& file) {
    WriteSceneFile(file, _scene->ToDescription());
    _file = file;
    _savedText = SceneText();
}

void Workspace::RequestDrop(std::function<void()> action) {
    _pendingDrop = std::move(action);
    if (!hasUnsavedWork()) ConfirmDrop();
}

void Workspace::ConfirmDrop() {
    if (_pendingDrop) std::exchange(_pendingDrop, nullptr)();
}

void Workspace::SetUpLoader() {
    Replace(SceneOfEveryKind(), {});
    _scene->loader().SetupResolver();
}

void Workspace::LoadLevel(int number) {
    _LoadMapInEditor& loader = _scene->loader();
    if (!loader.isSetup()) return;
    if (!loader._isLoadSingleFile) loader._fileMap = _FileMap::Load(_dataFolder);
    loader.LoadMap(number);
    AdoptLoadedLevel();
    _savedText = SceneText();
    _savedRecord = LoadedRecord();
}

void Workspace::ReloadLevel() {
    const bool wasSaved = _file.empty() && !hasUnsavedScene();
    _scene->loader().ReloadDataMap();
    if (_scene->loader().dataMap()) AdoptLoadedLevel();
    // Such a scene only mirrors the record, whose changes are tracked by themselves.
    if (wasSaved) _savedText = SceneText();
}

bool Workspace::ResaveLevel() {
    if (!_scene->loader().ResaveDataMap()) return false;
    _savedRecord = LoadedRecord();
    Log::Info("Wrote " + LevelFilePath(_dataFolder, _scene->loader().loadedName()).string());
    return true;
}

void Workspace::Replace(const SceneDescription& description, fs::path file) {
    _scene = std::make_unique<EditingScene>(description, _assets, _dataFolder);
    _file = std::move(file);
    _savedText = SceneText();
    _savedRecord.reset();
}

void Workspace::AdoptLoadedLevel() {
    const std::string& name = _scene->loader().loadedName();
    const _DataMap& map = *_scene->loader().dataMap();
    _SaveMap& writer = _scene->writer();
    std::from_chars(name.data(), name.data() + name.size(), writer._numMap);
    writer._typeMainCharacter = map.typeMainCharacter;
    writer._typeThemeTexture = map.typeThemeTexture;
    if (map.dataBullDogOnMap) writer._typeCat = _TypeCat::Cat_Pitbull;
    if (map.dataCatOnMap) {
        writer._typeCat = map.dataCatOnMap->typeCat;
        writer._posFinishCat = map.dataCatOnMap->posFinishCat;
    }
    if (map.dataWater) {
        writer._isScaleWater = map.dataWater->isScale;
        writer._distanceWaterFinish = map.dataWater->posPointLevelFinish;
    }
    if (GameObject* box = _scene->Find(_TagInGame::BoxMilk); box && map.dataBoxMilk) {
        SceneObject description = Describe(*box);
        description.facesLeft = map.dataBoxMilk->isRight;
        Apply(description, *box);
    }
}

std::string Workspace::SceneText() const {
    return FormatScene(_scene->ToDescription());
}

std::optional<_DataMap> Workspace::LoadedRecord() const {
    const _LoadMapInEditor& loader = _scene->loader();
    std::optional<_DataMap> record = loader.dataMap();
    if (record) {
        record->typeMainCharacter = loader._typeMainCharacter;
        record->typeThemeTexture = loader._typeThemeTexture;
    }
    return record;
}

}  // namespace inkpaw
