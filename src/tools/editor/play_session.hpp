#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "data/catalogs.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/desktop/desktop_application.hpp"
#include "platform/engine.hpp"
#include "platform/storage/files.hpp"
#include "tools/save_line_hint.hpp"

namespace inkpaw {

class _LoadHintFromGamePLay;
struct LevelRecords;

/// Builds the game's scene in an engine, on the given catalogs, and returns the game's container.
using GameAssembler = std::function<Container&(Engine&, const _FileMap&, const _FileLineHint&)>;

/// The editor's play mode: the real game, opened at one level, with a save of its own that goes when it does.
class PlaySession {
public:
    PlaySession(const LevelRecords& level, Assets& assets, std::unique_ptr<AudioDevice> audio,
                const GameAssembler& assemble);

    Engine& engine() { return _engine; }
    const _LoadHintFromGamePLay& hintCapture() const { return *_hintCapture; }
    /// The player chose to quit in the game's own menu.
    bool isOver() const { return _application.wantsToQuit(); }

    /// A hint table of the lines that are in play, rounded as a scene file would.
    std::vector<_SaveLineHint::DataPosLineHint> CaptureHints();

private:
    void OpenLevel(Container& game, int index);

    TempDir _folder;
    DesktopApplication _application{true};
    std::unique_ptr<AudioDevice> _audio;
    Engine _engine;
    _SaveLineHint* _hintWriter = nullptr;
    _LoadHintFromGamePLay* _hintCapture = nullptr;
};

}  // namespace inkpaw
