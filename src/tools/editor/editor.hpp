#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "tools/editor/manipulator.hpp"
#include "tools/editor/play_session.hpp"
#include "tools/editor/workspace.hpp"
#include "tools/log_text.hpp"

namespace inkpaw {

/// All that the editor's panels work on.
class Editor {
public:
    Editor(Assets& assets, std::filesystem::path dataFolder, GameAssembler assemble);

    std::deque<LogText> log;
    Workspace workspace;
    Manipulator manipulator;
    /// There while the scene is being played.
    std::optional<PlaySession> play;
    /// The middle of the scene view, where new objects go.
    Vector2 viewCentre{};

    EditingScene& scene() const { return workspace.scene(); }

    /// Queues a command. It may replace the scene or its objects, so it must not run while a panel shows them.
    void Do(std::function<void()> command) { _commands.push_back(std::move(command)); }
    /// What a command throws goes to the log.
    void RunCommands();

    void StartPlaying(std::unique_ptr<AudioDevice> audio);
    void AddObject(_TagInGame tag);
    /// A level holds only one object of most kinds.
    bool CanAdd(const ObjectKind& kind) const;

private:
    void AddToLog(LogLevel level, std::string_view line);

    GameAssembler _assemble;
    std::deque<std::function<void()>> _commands;
    LogCapture _capture;
};

}  // namespace inkpaw
