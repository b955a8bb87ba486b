/*
 * Keeps one editing scene together with snapshots of its last saved state, and decides when an
 * action must wait for the designer. Unsaved work is found by comparing the scene's text and the
 * loader's record with those snapshots, so each load or save has to renew them last. Writes pass
 * through MayWrite, which lets the scene's own files and new files through and parks anything else
 * until ConfirmWrite. Dropping the scene is parked in the same way until ConfirmDrop, and a
 * confirmed write may release it.
 */
#include "tools/editor/workspace.hpp"

#include <charconv>
#include <stdexcept>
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
        // Fills rows of three from the top left: the fifth kind has index 4, so cell {1, 1} and
        // place {0, 2}.
        const Vector2 cell{index % kColumns, index / kColumns};
        SceneObject object = StockObject(kind.tag, kFirstPlace + cell * kSpacing);
        object.size = Vector2{1.0f};
        description.objects.push_back(std::move(object));
    }
    return description;
}

// Gives one spelling to each path, so that lookups in the set of own files match. The weak form
// also accepts a file that does not exist yet.
fs::path Canonical(const fs::path& file) {
    return fs::weakly_canonical(fs::absolute(file));
}

/// What cannot be looked at is taken to be there.
bool Exists(const fs::path& file) {
    std::error_code unreadable;
    return fs::exists(file, unreadable) || unreadable;
}

}  // namespace

Workspace::Workspace(Assets& assets, fs::path dataFolder) : _assets(assets), _dataFolder(std::move(dataFolder)) {
    New();
}

fs::path Workspace::scenesFolder() const {
    // The canonical form resolves the step upwards: a data folder /work/data gives /work/levels.
    return fs::weakly_canonical(fs::absolute(_dataFolder) / "../levels");
}

void Workspace::New() {
    SceneDescription description = StartingScene();
    description.number = NextFreeNumber();
    Replace(description, {});
}

void Workspace::Open(const fs::path& file) {
    // Reading comes first: a file that cannot be read throws while the open scene is still
    // untouched.
    const SceneDescription description = ReadSceneFile(file);
    Replace(description, file);
    // Those that exporting the scene writes.
    const std::string number = std::to_string(description.number);
    // Must follow Replace, which empties this set.
    _ownFiles = {Canonical(LevelFilePath(_dataFolder, number)), Canonical(HintFilePath(_dataFolder, number))};
}

void Workspace::SaveAs(const fs::path& file) {
    // If writing throws, the old file name and snapshot stay, and the scene still counts as
    // unsaved.
    WriteSceneFile(file, _scene->ToDescription());
    _file = file;
    _savedText = SceneText();
}

void Workspace::RequestDrop(std::function<void()> action) {
    // A new request takes the place of one that is still waiting.
    _pendingDrop = std::move(action);
    if (!hasUnsavedWork()) ConfirmDrop();
}

void Workspace::ConfirmDrop() {
    // The slot is emptied before the action runs, so the action may request another drop without
    // losing it afterwards.
    if (_pendingDrop) std::exchange(_pendingDrop, nullptr)();
}

void Workspace::SaveLevelFile() {
    _SaveMap& writer = _scene->writer();
    const fs::path file = LevelFilePath(_dataFolder, std::to_string(writer._numMap));
    // When the write has to wait, confirming it calls the whole method again, so the setup is
    // checked and the path is built anew from the writer's number at that time.
    if (!writer.isSetup() || !MayWrite(file, [this] { SaveLevelFile(); })) return;
    writer.DoSaveMap();
    Log::Info("Wrote " + file.string());
}

void Workspace::SaveHintFile() {
    _SaveLineHint& writer = _scene->hintWriter();
    const std::string number = writer._numLineHint;
    // The writer itself refuses a number that cannot name a file.
    const bool isNumber = IsFileNumber(number);
    // Text such as ../7 is not a file number, so no path is built from it here.
    if (isNumber && !MayWrite(HintFilePath(_dataFolder, number), [this] { SaveHintFile(); })) return;
    writer.SaveDataLineHint();
    if (isNumber) Log::Info("Wrote " + HintFilePath(_dataFolder, number).string());
}

void Workspace::ConfirmWrite() {
    // Taken out before it runs, because the repeated save may park another write.
    const PendingWrite pending = std::exchange(_pendingWrite, {});
    if (!pending.write) return;
    // Without this entry the repeated save would meet the existing file in MayWrite and be parked
    // again.
    _ownFiles.insert(Canonical(pending.file));
    pending.write();
    // A waiting drop goes on only when this write left nothing unsaved; otherwise it keeps waiting
    // for an answer.
    if (!hasUnsavedWork()) ConfirmDrop();
}

void Workspace::SetUpLoader() {
    SceneDescription description = SceneOfEveryKind();
    description.number = NextFreeNumber();
    Replace(description, {});
    // Replace has built a new scene with its own loader, so the setup has to come after it.
    _scene->loader().SetupResolver();
}

void Workspace::LoadLevel(int number) {
    _LoadMapInEditor& loader = _scene->loader();
    if (!loader.isSetup()) return;
    // The catalog is read from the data folder at each load, so it includes levels written since
    // the last one. A single chosen file needs no catalog.
    if (!loader._isLoadSingleFile) loader._fileMap = _FileMap::Load(_dataFolder);
    loader.LoadMap(number);
    // A file in memory stands for the level file of its number.
    const fs::path& source = loader.loadedFile();
    _ownFiles = {Canonical(source.empty() ? LevelFilePath(_dataFolder, loader.loadedName()) : source)};
    AdoptLoadedLevel();
    // Both snapshots are taken after the level has been adopted; otherwise the values copied into
    // the writer would count as unsaved edits.
    _savedText = SceneText();
    _savedRecord = LoadedRecord();
}

void Workspace::ReloadLevel() {
    // Has to be asked before the reload changes the scene. A scene with a file of its own keeps
    // its old snapshot, so what the reload changes there counts as unsaved.
    const bool wasSaved = _file.empty() && !hasUnsavedScene();
    _scene->loader().ReloadDataMap();
    // With no record the reload only logs, and there is nothing to adopt.
    if (_scene->loader().dataMap()) AdoptLoadedLevel();
    // Such a scene only mirrors the record, whose changes are tracked by themselves.
    if (wasSaved) _savedText = SceneText();
}

bool Workspace::ResaveLevel() {
    _LoadMapInEditor& loader = _scene->loader();
    const fs::path file = LevelFilePath(_dataFolder, loader.loadedName());
    // The question is asked only when there is a record to write. Without one, ResaveDataMap logs
    // the reason and returns false.
    if (loader.dataMap() && !MayWrite(file, [this] { ResaveLevel(); })) return false;
    if (!loader.ResaveDataMap()) return false;
    _savedRecord = LoadedRecord();
    Log::Info("Wrote " + file.string());
    return true;
}

void Workspace::Replace(const SceneDescription& description, fs::path file) {
    // The new scene is complete before the old one is let go, so a failure while building it
    // leaves everything below as it was.
    _scene = std::make_unique<EditingScene>(description, _assets, _dataFolder);
    _file = std::move(file);
    _savedText = SceneText();
    _savedRecord.reset();
    _ownFiles.clear();
    // A parked write acts on whichever scene is open when it runs, so it must not outlive the
    // scene it was asked for.
    _pendingWrite = {};
}

int Workspace::NextFreeNumber() const {
    std::set<int> taken;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    // Subfolders are searched too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{scenesFolder(), missing}) {
        if (entry.path().extension() != ".json") continue;
        try {
            taken.insert(ReadSceneFile(entry).number);
        } catch (const std::runtime_error&) {
            // A scene that cannot be read holds no number.
        }
    }
    const auto isTaken = [&](int number) {
        const std::string name = std::to_string(number);
        return taken.contains(number) || Exists(LevelFilePath(_dataFolder, name)) ||
               Exists(HintFilePath(_dataFolder, name));
    };
    // With 0, 1 and 3 taken, the result is 2.
    int number = 0;
    while (isTaken(number)) ++number;
    return number;
}

bool Workspace::MayWrite(const fs::path& file, std::function<void()> write) {
    const fs::path own = Canonical(file);
    if (_ownFiles.contains(own) || !Exists(file)) {
        // A file that does not exist yet becomes the scene's own here, so saving over it later
        // raises no question.
        _ownFiles.insert(own);
        return true;
    }
    _pendingWrite = {file, std::move(write)};
    return false;
}

void Workspace::AdoptLoadedLevel() {
    const std::string& name = _scene->loader().loadedName();
    const _DataMap& map = *_scene->loader().dataMap();
    _SaveMap& writer = _scene->writer();
    // A name that does not start with a number leaves _numMap as it was.
    std::from_chars(name.data(), name.data() + name.size(), writer._numMap);
    writer._typeMainCharacter = map.typeMainCharacter;
    writer._typeThemeTexture = map.typeThemeTexture;
    // The cat's record is applied second, so its type wins in a level that has both animals.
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

// Works on a copy and puts in the loader's two type settings, as ResaveDataMap does, so changing
// either of them shows up as unsaved work.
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
