/*
 * Runs the whole game for a test, one frame at a time. Time passes only through `Step`, which
 * feeds the pointer to the engine, moves the calendar clock, reports escaped exceptions and calls
 * the test's hook; waits, strokes and clicks are built on it. `State` owns the data folder, the
 * fake devices and the engine. `Start` replaces the engine but keeps the folder, which is how a
 * restart finds its save, so whatever was resolved from the container earlier must be resolved
 * again afterwards.
 */
#include "support/game.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "app/game_scene.hpp"
#include "core/game_controller.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "data/record_file.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_registry.hpp"
#include "platform/base/faults.hpp"
#include "platform/desktop/input_queue.hpp"
#include "platform/desktop/local_clients.hpp"
#include "platform/desktop/screenshots.hpp"
#include "platform/render/camera.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/timing/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/paths.hpp"
#include "ui/popup_controller.hpp"
#include "ui/popups/button_select_map.hpp"

namespace inkpaw {
namespace {

/// World units a frame.
constexpr float kFingerStep = 0.06f;
// The same fixture fills each place, so it can be opened under an index from 0 to 44.
constexpr std::size_t kFixtureCatalogSize = 45;
/// A mouse or a touch panel reports a motion this often.
constexpr int kMotionsPerFrame = 4;

/// Corners walked at an even pace.
class Walk {
public:
    explicit Walk(std::vector<Vector2> corners) : _corners(std::move(corners)) {
        for (std::size_t i = 1; i < _corners.size(); ++i) _length += glm::distance(_corners[i - 1], _corners[i]);
    }

    float length() const { return _length; }

    Vector2 At(float distance) const {
        for (std::size_t i = 1; i < _corners.size(); ++i) {
            const float side = glm::distance(_corners[i - 1], _corners[i]);
            // Skipping sides of no length avoids dividing zero by zero at repeated corners. With
            // sides of 3 and 4, a distance of 5 leaves 2 on the second side, which is halfway
            // along it.
            if (distance <= side && side > 0.0f) return glm::mix(_corners[i - 1], _corners[i], distance / side);
            distance -= side;
        }
        // Reached when the distance exceeds the length, if only by rounding.
        return _corners.back();
    }

private:
    std::vector<Vector2> _corners;
    float _length = 0.0f;
};

/// Pictures and skeletons never change, so the games of one process share them.
Assets& SharedAssets() {
    static Assets assets{SourceDir() / "assets"};
    return assets;
}

GameSetup SetupOf(const std::vector<TestLevel>& levels) {
    if (levels.empty()) return GameSetup::Shipped(SharedAssets());
    std::vector<FileAsset> maps;
    std::vector<std::optional<FileAsset>> hints;
    for (const TestLevel& level : levels) {
        // The position in the catalog is the name, and a level's hint gets the same one.
        const std::string name = std::to_string(maps.size());
        maps.emplace_back(name, ToFileBytes(level.map));
        // A level without a hint still takes a place, which keeps both lists in step.
        hints.push_back(level.hint ? std::optional{FileAsset{name, ToFileBytes(*level.hint)}} : std::nullopt);
    }
    return {_FileMap::Of(maps), _FileLineHint::Of(hints)};
}

Button* FindButton(const Game& game, std::string_view name) {
    for (Button* button : game.Get<EventSystem>().ReachableButtons()) {
        if (button->name == name) return button;
    }
    return nullptr;
}

}  // namespace

struct Game::State {
    explicit State(GameOptions gameOptions) : options(std::move(gameOptions)) {
        // The path is written back to the options, so later starts use the same folder.
        if (options.dataDir.empty()) options.dataDir = tempDir.emplace().path();
        application.now = options.now;
        application.isOnline = options.isOnline;
        Start();
    }

    void Start() {
        // The old engine goes before a new one opens the same folder.
        engine.reset();
        application.hasQuit = false;
        input = {};
        engine.emplace(EngineSetup{options.screen, SharedAssets(), application, audio, options.seed});
        engine->services().BindSingle<SaveStore>(options.dataDir);
        if (options.bindClients) {
            options.bindClients(engine->services());
        } else {
            BindLocalClients(engine->services(), {options.dataDir, false});
        }
        container = &AssembleGame(*engine, SetupOf(options.levels));
    }

    GameOptions options;
    std::optional<TempDir> tempDir;
    FakeApplication application;
    RecordingAudioDevice audio;
    FrameInput input;
    std::optional<Screenshots> screenshots;
    // Declared after the folder and the devices, so it is destroyed before them; it holds
    // references to the devices.
    std::optional<Engine> engine;
    Container* container = nullptr;
};

Game::Game(GameOptions options) : _state(std::make_unique<State>(std::move(options))) {
    RunFrames(1);
}

Game::Game(const TestLevel& level, int index)
    : Game(GameOptions{.isOnline = false, .levels = std::vector(kFixtureCatalogSize, level)}) {
    Get<_DataGame>().SetMaxMapPlayer(index);
    OpenLevel(index);
}

Game::~Game() = default;

void Game::Restart() {
    _state->Start();
    RunFrames(1);
}

void Game::Step(const FrameInput& input) {
    engine().Step(input);
    // The back key is left out on purpose: `RunFrames` repeats this input, and would otherwise
    // press back on each frame.
    _state->input = {input.pointer, input.isPointerDown};
    // The calendar clock moves in whole seconds, once every `kFramesPerSecond` frames.
    if (Frame() % kFramesPerSecond == 0) _state->application.now += 1s;
    // Comes before the hook, which therefore does not run on a frame that fails here.
    if (!toleratesErrors && Errors() > 0) throw std::runtime_error("an exception escaped: " + Get<Faults>().last());
    if (afterFrame) afterFrame();
}

void Game::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(_state->input);
}

void Game::Wait(Duration time) {
    // Rounds to the nearest frame, so less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(time.count() * kFramesPerSecond)));
}

bool Game::Reaches(const std::function<bool(Game&)>& condition, Duration limit) {
    // The condition is tried before the first frame and again after the last: one that already
    // holds costs no frame, and a limit of zero still tries it once.
    for (auto left = std::lround(limit.count() * kFramesPerSecond); !condition(*this); --left) {
        if (left == 0) return false;
        RunFrames(1);
    }
    return true;
}

void Game::RunUntil(const std::function<bool(Game&)>& condition, Duration limit) {
    if (!Reaches(condition, limit)) throw std::runtime_error(fmt::format("still waiting after {} s", limit.count()));
}

void Game::Press(Vector2 point) {
    Step({Get<Camera>().WorldToScreenPoint(point), true});
}

void Game::Move(Vector2 point) {
    // Keeps the button as it was, so this drags while pressed and hovers otherwise.
    Step({Get<Camera>().WorldToScreenPoint(point), _state->input.isPointerDown});
}

void Game::Release() {
    Step({_state->input.pointer, false});
}

void Game::Back() {
    Step({_state->input.pointer, _state->input.isPointerDown, true});
}

void Game::Trace(std::span<const Vector2> corners) {
    if (pace) return TraceByHand(corners, false);
    for (const Vector2 corner : corners) {
        // Starts from wherever the pointer is under the present camera, not from the previous
        // corner.
        const Vector2 from = Get<Camera>().ScreenToWorldPoint(_state->input.pointer);
        // The added 1 gives even a corner under the pointer a frame of its own, and keeps steps
        // within `kFingerStep`: a distance of 0.15 is 2.5 steps, cut to 2, so 3 steps of 0.05.
        const int steps = 1 + static_cast<int>(glm::distance(from, corner) / kFingerStep);
        for (int i = 1; i <= steps; ++i)
            Move(glm::mix(from, corner, static_cast<float>(i) / static_cast<float>(steps)));
    }
}

void Game::DrawStroke(const std::vector<Vector2>& corners) {
    if (pace) return TraceByHand(corners, true);
    // `at` throws if there are no corners. `Trace` then begins with the corner already pressed,
    // which takes one more frame in place.
    Press(corners.at(0));
    Trace(corners);
    Release();
}

// The hand moves on between frames, and each frame shows the last motion that the window reported before it.
void Game::TraceByHand(std::span<const Vector2> corners, bool isWholeStroke) {
    const Camera& camera = Get<Camera>();
    const auto pixelOf = [&](Vector2 point) {
        const Vector2 pixel = camera.WorldToScreenPoint(point);
        return Vector2{std::round(pixel.x), std::round(pixel.y)};
    };
    // A whole stroke has its first corner twice here; `Walk` passes over the side of no length.
    std::vector<Vector2> path{isWholeStroke ? corners.front() : camera.ScreenToWorldPoint(_state->input.pointer)};
    path.insert(path.end(), corners.begin(), corners.end());
    const Walk walk{std::move(path)};

    InputQueue window;
    window.Move(isWholeStroke ? pixelOf(corners.front()) : _state->input.pointer);
    window.Press();
    if (isWholeStroke) {
        Step(window.TakeFrame());
    } else {
        // Taken only to leave the fresh queue with its button held, without playing a second press
        // to the game.
        window.TakeFrame();  // The press was dealt out before.
    }
    const float motionLength = pace->perFrame / kMotionsPerFrame;
    // Rounding up makes the last motion a short one that ends on the last corner. At 0.06 a frame
    // a motion is 0.015, so a length of 0.10 takes 7 motions, the last cut from 0.105 to 0.10.
    const int motions = static_cast<int>(std::ceil(walk.length() / motionLength));
    int motion = 0;
    // The phase shortens the first frame's share. Seven motions fall as 4 and 3 at phase 0, and as
    // 2, 4 and 1 at phase 0.5. Above 0.75 the first frame gets no motion, but is still played.
    for (float frameEnd = (1.0f - pace->phase) * kMotionsPerFrame; motion < motions; frameEnd += kMotionsPerFrame) {
        for (; motion < motions && static_cast<float>(motion + 1) <= frameEnd; ++motion) {
            window.Move(pixelOf(walk.At(std::min(static_cast<float>(motion + 1) * motionLength, walk.length()))));
        }
        Step(window.TakeFrame());
    }
    // A trace leaves the pointer down, so the caller can go on with the same stroke.
    if (!isWholeStroke) return;
    window.Release();
    Step(window.TakeFrame());
}

void Game::DrawLoop(Vector2 centre, float radius) {
    constexpr int kCorners = 48;
    constexpr float kGap = 0.15f;
    // Dividing by the radius turns the gap into an angle, so the opening stays 0.15 units along
    // the arc at different sizes. A radius of 1 sweeps about 6.13 of 6.28 radians.
    const float sweep = 2.0f * std::numbers::pi_v<float> - kGap / radius;
    std::vector<Vector2> corners;
    for (int i = 0; i <= kCorners; ++i) {
        const float angle = sweep * static_cast<float>(i) / kCorners;
        corners.push_back(centre + radius * Vector2{std::sin(angle), std::cos(angle)});
    }
    DrawStroke(corners);
}

void Game::DropBall(Vector2 point) {
    Press(point);
    RunUntil([](Game& game) { return game.Get<_GameController>().stateDrawLine == _StateDrawLine::DrawSpecial; }, 2s);
    RunFrames(2);
    Release();
}

void Game::Click(std::string_view button) {
    // With the pointer still down, the next step would continue the old press instead of starting
    // a new one.
    if (_state->input.isPointerDown) Release();
    const Button* found = FindButton(*this, button);
    if (!found) throw std::runtime_error(fmt::format("no tap would reach a button \"{}\"", button));
    Step({found->transform().position(), true});
    Release();
}

void Game::ClickWhenReady(std::string_view button) {
    std::optional<Vector2> before;
    const auto isAtRest = [&](Game& game) {
        const Button* found = FindButton(game, button);
        const std::optional<Vector2> now = found ? std::optional{found->transform().position()} : std::nullopt;
        // `exchange` stores the new position and yields the previous one, so the button must be
        // found in the same place on two looks, a frame apart. The final `now` rejects two looks
        // that both found nothing.
        return std::exchange(before, now) == now && now;
    };
    // The result is ignored: if the button never turned up, `Click` throws with its name.
    Reaches(isAtRest);
    Click(button);
}

void Game::OpenLevel(int index) {
    if (index < 0 || index >= Get<_DataGame>().numMapInGame) throw std::runtime_error("no such level");
    if (!Ad().empty()) throw std::runtime_error("an ad is showing");
    if (_state->input.isPointerDown) Release();
    RunUntil(std::not_fn(IsCurtainRunning));
    // Level select cannot be reached past the rate popup, which leads on to the win popup.
    while (!Popups().empty() && Popups().back() == "UI_Rate") {
        Back();
        Wait(1s);
    }
    _ButtonSelectMap::Choose(index);
    RunUntil(std::not_fn(IsCurtainRunning));
    float size = 0.0f;
    // Settled means exactly the same size on two looks in a row. Starting from 0 keeps the first
    // look from passing, so at least one frame runs.
    RunUntil([&](Game& game) { return std::exchange(size, game.Get<Camera>().orthographicSize()) == size; });
}

_StatePlayGame Game::PlayState() const {
    return Get<_GameController>().statePlayGame;
}

_TypeScene Game::SceneKind() const {
    return Get<_PopupController>().typeScene();
}

int Game::Level() const {
    return Get<_DataPureGame>().numMapCurrent();
}

int Game::MaxLevel() const {
    return Get<_DataGame>().maxMapPlayer();
}

int Game::Coins() const {
    return Get<_DataPureGame>().getNumCoin();
}

int Game::Shapes() const {
    return static_cast<int>(std::ranges::count_if(Get<_LineRegistry>().lines(), &_LineFacade::isSolid));
}

int Game::Errors() const {
    return Get<Faults>().count();
}

std::int64_t Game::Frame() const {
    return Get<Time>().frame();
}

std::vector<std::string> Game::Popups() const {
    std::vector<std::string> names;
    for (const _TypePopup kind : Get<_PopupController>().openPopups()) names.emplace_back(NameOf(kind));
    return names;
}

std::vector<std::string> Game::Buttons() const {
    std::vector<std::string> names;
    for (const Button* button : Get<EventSystem>().ReachableButtons()) names.push_back(button->name);
    return names;
}

std::string Game::Ad() const {
    // A test that binds its own clients may have no `PlaceholderAds`. The answer is then always
    // empty, and `OpenLevel` does not notice an ad shown by those clients.
    return container().HasBinding<PlaceholderAds>() ? std::string{Get<PlaceholderAds>().showing()} : "";
}

void Game::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept across restarts.
    if (!_state->screenshots) _state->screenshots.emplace();
    _state->screenshots->Save(engine(), file);
}

Container& Game::container() const {
    return *_state->container;
}

Engine& Game::engine() const {
    return *_state->engine;
}

FakeApplication& Game::application() const {
    return _state->application;
}

RecordingAudioDevice& Game::audio() const {
    return _state->audio;
}

const std::filesystem::path& Game::dataDir() const {
    return _state->options.dataDir;
}

bool IsCurtainRunning(const Game& game) {
    return game.Get<_UiLoadScene>().isRunning();
}

void AwaitCurtain(Game& game) {
    // Just after a click the curtain may not have started, and waiting only for its end would
    // return at once.
    game.RunUntil(IsCurtainRunning);
    game.RunUntil(std::not_fn(IsCurtainRunning));
}

void ReachLevel(Game& game, int index) {
    game.Get<_DataGame>().SetMaxMapPlayer(index);
    game.OpenLevel(index);
}

}  // namespace inkpaw
