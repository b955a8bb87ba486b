/*
 * Runs the panels' queued commands one by one, starts play from a description of the edited scene,
 * and keeps a log of limited length.
 */
#include "tools/editor/editor.hpp"

#include "tools/scene_export.hpp"

namespace inkpaw {
namespace {

constexpr std::size_t kMostLogLines = 1000;

}  // namespace

// `_capture` is the last member, so the log it fills exists before the first line comes in and
// outlives the capture.
Editor::Editor(Assets& assets, std::filesystem::path dataFolder, GameAssembler assemble)
    : workspace(assets, std::move(dataFolder)),
      _assemble(std::move(assemble)),
      _capture([this](LogLevel level, std::string_view line) { AddToLog(level, line); }) {}

void Editor::RunCommands() {
    while (!_commands.empty()) {
        const std::function<void()> command = std::move(_commands.front());
        // Taken off the queue before it runs, so a command that throws isn't tried again, and a
        // command may queue others.
        _commands.pop_front();
        try {
            command();
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

void Editor::StartPlaying(std::unique_ptr<AudioDevice> audio) {
    manipulator.Release();
    play.emplace(RecordsOfScene(scene().ToDescription(), workspace.assets()), workspace.assets(), std::move(audio),
                 _assemble);
}

void Editor::AddObject(_TagInGame tag) {
    manipulator.Select(&scene().Add(StockObject(tag, manipulator.Snapped(viewCentre))));
}

bool Editor::CanAdd(const ObjectKind& kind) const {
    return kind.Has(ObjectKind::kMany) || !scene().Find(kind.tag);
}

void Editor::AddToLog(LogLevel level, std::string_view line) {
    if (log.size() == kMostLogLines) log.pop_front();
    log.push_back(LogText::Parse(level, line));
}

}  // namespace inkpaw
