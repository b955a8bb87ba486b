#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/play_state.hpp"
#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "platform/engine.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/scene.hpp"
#include "support/fake_devices.hpp"

namespace inkpaw {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// A level made for a test.
struct TestLevel {
    _DataMap map;
    std::optional<_DataLineHint> hint{};
};

struct GameOptions {
    Screen screen{};
    std::uint64_t seed = 1;
    /// Empty for a new player in a temporary folder.
    std::filesystem::path dataDir{};
    std::chrono::local_seconds now = FakeApplication{}.now;
    bool isOnline = true;
    /// The catalog; empty for the levels that ship.
    std::vector<TestLevel> levels{};
    /// Binds the outside clients, in place of the local stand-ins.
    std::function<void(Container&)> bindClients{};
};

/// How a hand moves while it draws.
struct Pace {
    /// World units a frame.
    float perFrame = 0.06f;
    /// How far into a frame the hand sets off, from 0 up to 1. It decides where along the stroke the frames fall.
    float phase = 0.0f;
};

/// The real game on a virtual clock, played through the real pointer path. Points are in world units.
/// What cannot be done throws `std::runtime_error`, and so does an exception that escapes one of the game's callbacks.
class Game {
public:
    /// Starts at the main menu.
    explicit Game(GameOptions options = {});
    /// Starts offline and ready to draw in `level`, which fills a catalog of 45. Index 2 has no free hint.
    explicit Game(const TestLevel& level, int index = 2);
    ~Game();

    /// Set it when a test expects an exception to escape a callback, and look at `Errors`.
    bool toleratesErrors = false;
    /// Runs after every frame, whichever call ran it.
    std::function<void()> afterFrame;
    /// Without it a stroke steps 0.06 a frame from corner to corner, landing on each. With it the hand keeps this
    /// pace through the corners, and the window's input queue deals its motions out, several a frame, on whole pixels.
    std::optional<Pace> pace;

    void RunFrames(int frames);
    void Wait(Duration time);
    void RunUntil(const std::function<bool(Game&)>& condition, Duration limit = 20s);
    /// As `RunUntil`, but running out of time gives false.
    bool Reaches(const std::function<bool(Game&)>& condition, Duration limit = 20s);

    /// One frame each.
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release();
    void Back();
    void Step(const FrameInput& input);

    /// Moves the pressed pointer along the corners at a finger's pace.
    void Trace(std::span<const Vector2> corners);
    /// Presses, traces and releases.
    void DrawStroke(const std::vector<Vector2>& corners);
    /// A circle, left just open so that it does not run into its own start.
    void DrawLoop(Vector2 centre, float radius);
    /// Holds still until a ball has formed, then lets go.
    void DropBall(Vector2 point);
    /// Presses and releases on the centre of a button that a tap would reach.
    void Click(std::string_view button);
    /// Waits for the button to be reachable and at rest first.
    void ClickWhenReady(std::string_view button);
    /// Opens the level as level select does, locked or not, and returns once curtain and camera are at rest.
    void OpenLevel(int index);
    /// Closes the game and starts it again on the same save, at the main menu.
    void Restart();

    _StatePlayGame PlayState() const;
    _TypeScene SceneKind() const;
    int Level() const;
    int MaxLevel() const;
    int Coins() const;
    /// Drawn bodies that are solid and in play.
    int Shapes() const;
    int Errors() const;
    std::int64_t Frame() const;
    /// Bottom to top, by kind: "UI_Pause".
    std::vector<std::string> Popups() const;
    std::vector<std::string> Buttons() const;
    /// "interstitial", "video", or empty.
    std::string Ad() const;
    void Shot(const std::filesystem::path& file);

    /// Anything that the game's container holds.
    template <class Service>
    Service& Get() const {
        return container().Resolve<Service>();
    }

    Container& container() const;
    Engine& engine() const;
    Scene& scene() const { return engine().scene(); }
    FakeApplication& application() const;
    RecordingAudioDevice& audio() const;
    const std::filesystem::path& dataDir() const;

private:
    void TraceByHand(std::span<const Vector2> corners, bool isPressing);

    struct State;
    std::unique_ptr<State> _state;
};

inline bool IsWon(Game& game) {
    return game.PlayState() == _StatePlayGame::Win;
}

inline bool ShowsAnAd(Game& game) {
    return !game.Ad().empty();
}

bool IsCurtainRunning(const Game& game);
/// Waits for a curtain to come, and to leave again.
void AwaitCurtain(Game& game);
/// Opens the level as a player who has won all those before it.
void ReachLevel(Game& game, int index = 2);

}  // namespace inkpaw
