/*
 * Draws the Loader tab, which loads a level file into the scene and edits the record it came from.
 * The choice of file is kept in the panel and copied to the current scene's loader on each frame.
 * SetupResolver has to come before LoadMap, which is enabled only while the loader is set up.
 * Edits to the record change the loader's data at once, but the scene and the level file follow
 * only through ReloadDataMap and ResaveDataMap.
 */
#include "tools/editor/editor.hpp"
#include "tools/level_files.hpp"
#include "tools/load_map_in_editor.hpp"
#include "tools/window/panels.hpp"
#include "tools/window/record_fields.hpp"

namespace inkpaw {
namespace {

using namespace controls;

/// Returns whether the group is folded out.
template <class T>
bool ShowView(const char* group, bool& isShown, RecordView<T>& view) {
    // A folded group returns before PushID, so there is nothing to pop.
    if (!ImGui::CollapsingHeader(group)) return false;
    // Each group has a checkbox labelled Editable. The group's name in the ID keeps them apart;
    // without it they would clash within the window.
    ImGui::PushID(group);
    ImGui::Checkbox("Editable", &isShown);
    // The fields are drawn either way and are only greyed out while the box is clear.
    const EnabledIf editable{isShown};
    ShowFields(*view);
    ImGui::PopID();
    return true;
}

void ShowViews(_LoadMapInEditor& loader) {
    ShowView("ShowDataCat", loader._isShowDataCat, loader._dataCatOnMap);
    ShowView("ShowDataBullDog", loader._isShowDataBulldog, loader._dataBullDogOnMap);
    ShowView("ShowDataListShape", loader._isShowDataListShape, loader._listDataShape);
    ShowView("ShowDataListBox", loader._isShowDataListBox, loader._listDataBox);
    ShowView("ShowDataListwood", loader._isShowDataListWood, loader._listDataWood);
    ShowView("ShowDataWater", loader._isShowDataWater, loader._dataWater);
    ShowView("ShowDataDuck", loader._isShowDataDuck, loader._dataDuck);
    ShowView("ShowDataGround", loader._isShowDataGround, loader._dataGround);
    ShowView("ShowDataListPoinsDisableDraw", loader._isShowDataListPointsArenaDisableDraw, loader._dataDisableDraw);
    ShowView("ShowDataColliderCheckDuck", loader._isShowDataDataColliderArenaCheckDuck, loader._dataColliderCheckDuck);
    ShowView("ShowDataPosDonut", loader._isShowDataPosDonut, loader._posDonut);
    // The theme is listed only while the axes are folded out.
    if (ShowView("ShowDataListAxis", loader._isShowDataListAxis, loader._dataAxises)) {
        const std::string theme{choices::NameIn(choices::kThemes, loader.typeThemeTexture)};
        ImGui::LabelText("typeThemeTexture", "%s", theme.c_str());
    }
    ShowView("ShowDataListAxisSingle", loader._isShowDataListAxisSingle, loader._listPosAxisSingles);
    ShowView("ShowDataBoxMilk", loader._isShowDataBoxMilk, loader._dataBoxMilk);
    ShowView("ShowDataThirstyDog", loader._isShowDataThirstyDog, loader._dataThirstyDog);
}

void ShowRecord(Editor& editor, _LoadMapInEditor& loader) {
    Workspace& workspace = editor.workspace;
    if (WideButton("ReloadDataMap", "Lays the record out again, with your edits below")) {
        editor.Do([&workspace] { workspace.ReloadLevel(); });
    }
    if (WideButton("ResaveDataMap", "Writes the record, not the scene, back to its level file")) {
        editor.Do([&workspace] { workspace.ResaveLevel(); });
    }
    Choice("Theme", choices::kThemes, loader._typeThemeTexture);
    Choice("Main character", choices::kMainCharacters, loader._typeMainCharacter);
    ShowViews(loader);
}

}  // namespace

void LoaderPanel::Show(Editor& editor) {
    const EnabledIf editing{!editor.play};
    // Fetched from the scene on each frame and not kept, because a set-up replaces the loader.
    _LoadMapInEditor& loader = editor.scene().loader();
    Heading("Load a level file");
    ShowSource(editor);
    // The joined string is a temporary that lives until Heading returns, so its pointer is valid
    // for the call but must not be stored.
    Heading(loader.dataMap() ? ("The record of file " + loader.loadedName()).c_str() : "No record is loaded");
    ShowRecord(editor, loader);
}

// The loader goes with its scene at each set-up, so the panel remembers the choice of file for it.
void LoaderPanel::ShowSource(Editor& editor) {
    Workspace& workspace = editor.workspace;
    _LoadMapInEditor& loader = editor.scene().loader();
    ImGui::Checkbox("Load a single file", &_isSingleFile);
    {
        // This group and the next are enabled by opposite values, so exactly one of them can be
        // edited outside play mode.
        const EnabledIf fromCatalog{!_isSingleFile};
        ImGui::LabelText("Catalog", "level-catalog.json");
        Index("Level index", _number);
    }
    {
        const EnabledIf fromFile{_isSingleFile};
        ImGui::InputTextWithHint("File", "such as 7.bytes, or a full path", &_singleFile);
    }
    loader._isLoadSingleFile = _isSingleFile;
    // Cleared first, so that emptying the field leaves the loader without a file and not with the
    // last one typed.
    loader._singleFileMap.reset();
    // 7.bytes is looked for in the level files' folder, while a full path replaces that folder
    // when joined.
    if (!_singleFile.empty()) loader._singleFileMap.emplace(LevelFilesFolder(workspace.dataFolder()) / _singleFile);

    if (WideButton("SetupResolver", "Opens a scene with an object of every kind, and allows one load")) {
        // Setting up opens another scene, so it has to pass the question about unsaved work first.
        editor.Do([&workspace] { workspace.RequestDrop([&workspace] { workspace.SetUpLoader(); }); });
    }
    if (WideButton("LoadMap", "Lays the level out in the scene", loader.isSetup())) {
        // The number is copied, since the load may wait for an answer about unsaved work while the
        // field's value changes.
        const auto load = [&workspace, number = _number] { workspace.LoadLevel(number); };
        editor.Do([&workspace, load] { workspace.RequestDrop(load); });
    }
}

}  // namespace inkpaw
