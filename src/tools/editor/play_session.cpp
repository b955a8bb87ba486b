/*
 * Opens the assembled game at one level and hands back the lines drawn there as hints. The
 * constructor binds a save in its temporary folder, has the scene assembled on catalogs made from
 * that one level, gets past the menu in OpenLevel, and only then adds the hint writer and the
 * capture component. CaptureHints works through the pointers kept to those two.
 */
#include "tools/editor/play_session.hpp"

#include <algorithm>

#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/record_file.hpp"
#include "platform/desktop/local_clients.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/timing/time.hpp"
#include "tools/load_hint_from_game_play.hpp"
#include "tools/scene_export.hpp"
#include "tools/scene_object.hpp"
#include "ui/popups/button_select_map.hpp"

namespace inkpaw {
namespace {

/// A level is played at its own index, since the rules for hints depend on that. Beyond this one they are all alike.
constexpr int kLastIndex = 99;
constexpr int kMostCurtainFrames = 10 * kFramesPerSecond;

}  // namespace

PlaySession::PlaySession(const LevelRecords& level, Assets& assets, std::unique_ptr<AudioDevice> audio,
                         const GameAssembler& assemble)
    : _audio(std::move(audio)), _engine({Screen{}, assets, _application, *_audio}) {
    _engine.services().BindSingle<SaveStore>(_folder.path());
    BindLocalClients(_engine.services(), {_folder.path(), false});

    const int index = std::clamp(level.number, 0, kLastIndex);
    // Every slot up to the index holds the same map: level 7 gives index 7 and 8 copies, level 250
    // gives index 99 and 100 copies, though its file is still named 250.
    const auto count = static_cast<std::size_t>(index) + 1;
    const std::string name = std::to_string(level.number);
    const FileAsset map{name, ToFileBytes(level.map)};
    const auto hint = level.hint ? std::optional{FileAsset{name, ToFileBytes(*level.hint)}} : std::nullopt;
    OpenLevel(assemble(_engine, _FileMap::Of(std::vector(count, map)), _FileLineHint::Of(std::vector(count, hint))),
              index);

    _engine.scene().Instantiate([this](GameObject& object) {
        object.name = "Hints";
        _hintWriter = &object.Add<_SaveLineHint>(_folder.path());
        _hintCapture = &object.Add<_LoadHintFromGamePLay>();
    });
    // One more step with the new object in the scene lets the capture component start before
    // CaptureHints relies on it.
    _engine.Step({});
}

// The designer is spared the menu and the curtain.
void PlaySession::OpenLevel(Container& game, int index) {
    // Steps at least once before it looks, and stops waiting after kMostCurtainFrames, so a
    // curtain that stays down cannot hang the editor.
    const auto waitForCurtain = [&] {
        int frames = 0;
        do {
            _engine.Step({});
        } while (game.Resolve<_UiLoadScene>().isRunning() && ++frames < kMostCurtainFrames);
    };
    waitForCurtain();
    game.Resolve<_DataGame>().SetMaxMapPlayer(index);
    _ButtonSelectMap::Choose(index);
    waitForCurtain();
}

std::vector<_SaveLineHint::DataPosLineHint> PlaySession::CaptureHints() {
    _hintCapture->LoadArrayPointFromLineInScene();
    // Rounding works on a copy; the writer's own table keeps the points as drawn.
    auto table = _hintWriter->_tableListDataPosLineHint;
    for (auto& row : table) {
        for (Vector2& point : row.posLintHint) point = Rounded(point);
    }
    return table;
}

}  // namespace inkpaw
