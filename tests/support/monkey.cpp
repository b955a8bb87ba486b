/*
 * Plays the game at random from a seed, with a referee watching each frame, and regularly checks
 * that the player can still pause, resume and draw. Act picks a habit by weight, notes it and
 * performs it; the hook on the game's frames does the counting, judging and drawing. Play
 * alternates such moves with GetBackToDrawing, and turns an exception into a report of the seed,
 * the frame and the latest moves. Nearly all choices come from one generator, so adding or
 * removing a random draw changes everything that follows for a given seed.
 */
#include "support/monkey.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "data/data_game.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/timing/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/checking_painter.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

// The report shows this many of the latest moves; older ones are dropped.
constexpr std::size_t kMovesReported = 30;
constexpr int kFramesPerPicture = 4;
// At least this many frames of random play come before each checkup, unless the run ends sooner.
constexpr int kFramesBetweenCheckups = 3000;
// Two minutes of game time, shared by both tests of a checkup and the way to them.
constexpr int kCheckupFrames = 120 * kFramesPerSecond;
constexpr std::array kScreens{Vector2{1080, 1920}, Vector2{1080, 2400}, Vector2{1536, 2048}, Vector2{540, 960}};
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
/// The loop that shows that the player can still draw, and the room that it needs, the line's width and a little more
/// included.
constexpr float kCheckLoopRadius = 0.25f;
// 0.35 in all, the radius that PlaceToDraw probes.
constexpr float kCheckClearance = kCheckLoopRadius + 0.1f;
constexpr int kCheckRays = 24;
constexpr int kPlacesTried = 5000;
/// Where a loop is wholly on every screen and clear of the buttons.
constexpr Vector2 kReach{2.8f - kCheckClearance, 3.8f - kCheckClearance};
// A centre may lie from -4.15 up to 3.45, and 2.45 to either side.
constexpr float kReachBottom = -4.5f + kCheckClearance;

// An angle of 0 points up and a quarter turn points right, so angles grow clockwise.
Vector2 Heading(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

TestLevel WithLoopHint(TestLevel level, Vector2 centre, float radius) {
    constexpr int kCorners = 16;
    std::vector<Vector2> loop(kCorners);
    // Sixteen corners spaced evenly, without the first repeated at the end.
    for (int i = 0; i < kCorners; ++i) loop[i] = centre + radius * Heading(kTurn * static_cast<float>(i) / kCorners);
    return levels::WithHint(std::move(level), loop);
}

/// The gift box beside a paddle on an axis, a pin and a no-draw area. Its hint has a ball before the winning loop.
TestLevel Workshop() {
    // The loop is the one that wins the gift box; the additions are placed around it.
    TestLevel level = WithLoopHint(levels::GiftBox(), {1.1f, 0.5f}, 0.5f);
    // Drawn about the origin, since posAxis sets its place in the world.
    const _DataSpline paddle = levels::Shape({{-0.8f, -0.1f}, {-0.8f, 0.1f}, {0.8f, 0.1f}, {0.8f, -0.1f}});
    level.map.dataAxises = std::vector{_DataAxis{.posAxis = {-1.7f, 0.5f}, .dataSpline = paddle}};
    level.map.listPosAxisSingles = std::vector<Vector2>{{-1.5f, -1.5f}, {1.8f, 2.8f}};
    level.map.arrPointsArenaDisDrawable =
        std::vector<Vector2>{{-0.8f, 2.0f}, {-0.8f, 3.0f}, {0.4f, 3.0f}, {0.4f, 2.0f}};
    _DataLineHint& hint = *level.hint;
    // Puts an empty outline in front for the ball, so that index 0 is the ball and index 1 the
    // loop in all three lists.
    hint.dataListLineHints->emplace(hint.dataListLineHints->begin());
    hint.posLineHint = {{-2.2f, 1.6f}, {}};
    hint.typeLineHint = {_TypeLineHint::Circle, _TypeLineHint::Normal};
    return level;
}

bool CanTap(const Game& game, std::string_view button) {
    const std::vector<std::string> buttons = game.Buttons();
    return std::ranges::find(buttons, button) != buttons.end();
}

}  // namespace

std::vector<TestLevel> OneLevelOfEachKind() {
    return {
        WithLoopHint(levels::GiftBox(), {1.1f, 0.5f}, 0.5f),
        WithLoopHint(levels::ShallowPool(), {1.7f, 0.0f}, 0.5f),
        WithLoopHint(levels::BullDogInTheOpen(), {0.0f, 0.0f}, 0.5f),
        WithLoopHint(levels::DuckPond(), {1.7f, 0.0f}, 0.5f),
        WithLoopHint(levels::DonutRamp(), {-2.0f, 2.0f}, 0.3f),
        WithLoopHint(levels::BullDogOnASeesaw(), {1.9f, 2.5f}, 0.5f),
        Workshop(),
        levels::ThirstyDog(),
    };
}

// Only one cannot be won, since it is the end of a player's progress.
std::vector<TestLevel> SmallLevelCatalog() {
    constexpr std::size_t kCount = 32;
    constexpr std::size_t kUnwinnable = 19;
    // The level that cannot be won must stay last in this list: the cycle below skips the last
    // entry, and it is then put in by hand.
    const std::vector<TestLevel> kinds = OneLevelOfEachKind();
    std::vector<TestLevel> catalog;
    while (catalog.size() < kCount) catalog.push_back(kinds[catalog.size() % (kinds.size() - 1)]);
    // Replaces what the cycle put there: 19 % 7 is 5, the seesaw.
    catalog[kUnwinnable] = kinds.back();
    return catalog;
}

// Exact, unlike WinsByHand: the stored outlines are drawn as they are, 3 s apart, whether or not
// the level is won on the way.
void DrawShapesOf(const _DataLineHint& hint, Game& game) {
    for (std::size_t i = 0; i < hint.dataListLineHints->size(); ++i) {
        if (i > 0) game.Wait(3s);
        if (hint.typeLineHint->at(i) == _TypeLineHint::Normal) {
            game.DrawStroke(hint.dataListLineHints->at(i));
            continue;
        }
        // A ball comes from holding the pointer still for a second instead of moving it.
        game.Press(hint.posLineHint->at(i));
        game.Wait(1s);
        game.Release();
    }
}

// RandomOptions reads the seed, the generator and the levels, so all three must be declared before
// _game. The frame hook keeps `this`, so a Monkey must stay where it was built.
Monkey::Monkey(std::uint64_t seed, std::vector<TestLevel> levels, int levelsWon, Reach reach)
    : _seed(seed), _random(seed), _levels(std::move(levels)), _game(RandomOptions()) {
    auto& save = _game.Get<_DataGame>();
    save.SetMaxMapPlayer(levelsWon);
    if (Chance(0.75f) && reach == Reach::AtLeast) save.SetMaxMapPlayer(_random.Range(0, save.numMapInGame));
    if (Chance(0.5f)) save.SetNumCoin(_random.Range(0, 1000));
    // Before the hook is set, since the hook uses the referee on each frame.
    _referee.emplace(_game, _tally);
    _game.afterFrame = [this] {
        ++_frames;
        ++_tally["frame"];
        _referee->Watch();
        // Drawing each frame would cost time, so one in four goes through the checking painter.
        if (CheckingPainter painter; _frames % kFramesPerPicture == 0) _game.engine().Draw(painter);
        if (afterFrame) afterFrame(_game);
    };
    // Only from the second day on does walking away lead anywhere.
    if (Chance(0.5f)) {
        // More than a day, so the date changes whatever the time was.
        _game.application().now += 25h;
        _game.Restart();
    }
}

GameOptions Monkey::RandomOptions() {
    // The seed picks the screen directly, so four seeds in a row cover all four: seed 6 gives 1536
    // by 2048.
    return {.screen = {kScreens[_seed % kScreens.size()]}, .seed = _seed, .isOnline = Chance(0.8f), .levels = _levels};
}

void Monkey::Play(std::int64_t frames) {
    // Frames are counted by the hook as moves run them. A move is not cut short, so play may run
    // past `end`, and the last checkup adds frames of its own.
    const std::int64_t end = _frames + frames;
    try {
        while (_frames < end) {
            // From frame 0, Play(7000) first checks at 3000 or a little later. The next stretch
            // counts from where that checkup left off.
            const std::int64_t checkup = std::min(end, _frames + kFramesBetweenCheckups);
            while (_frames < checkup) Act();
            GetBackToDrawing();
        }
    } catch (const std::exception& fault) {
        throw std::runtime_error(Report(fault.what()));
    }
}

// A checkup on its own, with a failure reported as in Play.
void Monkey::CheckUp() {
    try {
        GetBackToDrawing();
    } catch (const std::exception& fault) {
        throw std::runtime_error(Report(fault.what()));
    }
}

void Monkey::Act() {
    static constexpr Habit kHabits[] = {
        {"tap a button", &Monkey::TapButton, 90, 400},
        {"tap twice", &Monkey::TapTwoButtons, 30, 120},
        {"tap anywhere", &Monkey::TapAnywhere, 30, 40},
        {"lean on a button", &Monkey::LeanOnButton, 15, 30},
        {"swipe", &Monkey::Swipe, 20, 50},
        {"turn the wheel", &Monkey::TurnWheel, 2, 15},
        {"press back", &Monkey::PressBack, 10, 80},
        {"scribble", &Monkey::Scribble, 120, 15},
        {"hold", &Monkey::Hold, 50, 10},
        {"draw the solution", &Monkey::DrawSolution, 220, 5},
        {"hesitate", &Monkey::Hesitate, 150, 250},
        {"sit through", &Monkey::SitThrough, 40, 90},
        {"walk away", &Monkey::WalkAway, 6, 1},
        {"switch the connection", &Monkey::SwitchConnection, 15, 20},
        {"restart", &Monkey::Restart, 2, 2},
    };
    // One table serves both situations. The first column of weights adds up to 800 and the second
    // to 1128, and a weight is a share of its column's sum: 220 in the first is over a quarter.
    const auto weight = TakesStrokes() ? &Habit::weightInPlay : &Habit::weightElsewhere;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    const Habit* habit = kHabits;
    // Walks the table, taking off weights until the lot falls within one. With the first column, a
    // lot of 100 loses 90 for the first habit, and the 10 left is below 30, so the second is
    // chosen. The lot is below the total, so the walk stops inside the table.
    for (int lot = _random.Range(0, total); lot >= habit->*weight; ++habit) lot -= habit->*weight;

    // Noted before it is performed, so that a move that fails is the last in the report, and so
    // that AimAtButton can add the button's name to it.
    Note(habit->name);
    // Most videos are watched, or their rewards would hardly ever be reached.
    const bool wasVideo = _game.Ad() == "video";
    (this->*habit->perform)();
    // Only for a video that this move brought up; one that was already running is left to the next
    // moves.
    if (!wasVideo && _game.Ad() == "video" && Chance(0.6f)) _game.RunFrames(_random.Range(175, 200));
    // A habit can make the game quit, after which there is nothing to play until a new start.
    if (_game.application().hasQuit) Restart();
}

void Monkey::Note(std::string_view move) {
    if (_moves.size() == kMovesReported) _moves.pop_front();
    _moves.push_back(fmt::format("{:>7} level {} state {}{} [{}] {}: {}", _frames, _game.Level(),
                                 static_cast<int>(_game.PlayState()), IsCurtainRunning(_game) ? " curtain" : "",
                                 fmt::join(_game.Popups(), " "), _game.Ad(), move));
}

std::string Monkey::Report(std::string_view fault) const {
    return fmt::format("seed {}, frame {}: {}\n{}", _seed, _frames, fault, fmt::join(_moves, "\n"));
}

// The state alone is not enough: a popup, a video, the curtain or another scene can lie over a
// level that would take strokes.
bool Monkey::TakesStrokes() const {
    const _StatePlayGame state = _game.PlayState();
    return (state == _StatePlayGame::EnableDraw || state == _StatePlayGame::ShowHint) &&
           _game.SceneKind() == _TypeScene::GamePlay && !IsCurtainRunning(_game) && _game.Popups().empty() &&
           _game.Ad().empty();
}

// In pixels of the current screen, for taps; RandomPoint gives world units, for drawing.
Vector2 Monkey::RandomPixel() {
    const Vector2 size = _game.Get<Screen>().size;
    return {_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)};
}

Vector2 Monkey::RandomPoint() {
    return {_random.Range(-2.8f, 2.8f), _random.Range(-4.5f, 3.8f)};
}

// Adds the name to the latest noted move, so a move must have been noted. With no button within
// reach it aims anywhere, and the note stays as it is.
Vector2 Monkey::AimAtButton() {
    const std::vector<Button*> buttons = _game.Get<EventSystem>().ReachableButtons();
    if (buttons.empty()) return RandomPixel();
    const Button& button = *buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))];
    _moves.back() += fmt::format(" \"{}\"", button.name);
    return button.transform().position();
}

// The pointer is down for one frame at the pixel and then let go.
void Monkey::Tap(Vector2 pixel) {
    _game.Step({pixel, true});
    _game.Release();
}

void Monkey::TapButton() {
    Tap(AimAtButton());
}

// Both are aimed first, as a hasty finger does: the second lands on whatever has come to be there.
void Monkey::TapTwoButtons() {
    const Vector2 first = AimAtButton();
    // Half the time the same place twice, which makes a double tap.
    const Vector2 second = Chance(0.5f) ? first : AimAtButton();
    Tap(first);
    // Either no frame in between or 1 to 19 of them.
    _game.RunFrames(Chance(0.5f) ? 0 : _random.Range(1, 20));
    Tap(second);
}

void Monkey::TapAnywhere() {
    Tap(RandomPixel());
}

void Monkey::LeanOnButton() {
    const Vector2 pixel = AimAtButton();
    _game.Step({pixel, true});
    // Back is pressed while the pointer is still down.
    if (Chance(0.3f)) _game.Back();
    _game.RunFrames(_random.Range(0, 90));
    _game.Step({pixel, false, Chance(0.4f)});
}

void Monkey::Swipe() {
    const Vector2 from = RandomPixel();
    const Vector2 to = RandomPixel();
    // At least 1, since it divides below. Both ends are visited: 4 frames give five steps, at 0,
    // 0.25, 0.5, 0.75 and 1.
    const int frames = _random.Range(1, 20);
    for (int i = 0; i <= frames; ++i)
        _game.Step({glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)), true});
    _game.Release();
}

void Monkey::TurnWheel() {
    _game.Step({.pointer = RandomPixel(), .wheel = _random.Range(-5.0f, 5.0f)});
}

void Monkey::PressBack() {
    // At least once, then again with one chance in five each time.
    do {
        _game.Back();
    } while (Chance(0.2f));
}

void Monkey::Scribble() {
    Vector2 point = RandomPoint();
    float angle = _random.Range(0.0f, kTurn);
    // The bend is the same for the whole stroke and curls it; the shakiness is drawn anew for each
    // step.
    const float bend = _random.Range(-0.4f, 0.4f);
    const float shakiness = _random.Range(0.0f, 0.8f);
    const float pace = _random.Range(0.02f, 0.4f);
    _game.Press(point);
    // From 0 to 59 steps; with 0 it is a press and release on one spot.
    for (int left = _random.Range(0, 60); left > 0; --left) {
        angle += bend + _random.Range(-shakiness, shakiness);
        point += pace * Heading(angle);
        _game.Move(point);
    }
    _game.Release();
}

void Monkey::Hold() {
    _game.Press(RandomPoint());
    _game.RunFrames(_random.Range(20, 70));
    // Sometimes the held pointer moves off before it is let go.
    if (Chance(0.3f)) _game.Trace(std::array{RandomPoint()});
    _game.Release();
}

void Monkey::DrawSolution() {
    // The level's number is its index in the list that the game was given.
    const std::optional<_DataLineHint>& hint = _levels.at(static_cast<std::size_t>(_game.Level())).hint;
    // Not each level has a hint; this move then passes without a frame.
    if (!hint) return;
    DrawShapesOf(*hint, _game);
    // A popup or a video over the level, which may yet be won beneath it.
    if (Chance(0.25f)) {
        _game.RunFrames(_random.Range(0, 200));
        TapButton();
    }
    // Anything from not looking at all to seeing the win through, so that the next move may fall in any stage of it.
    const bool isWon = _game.Reaches(IsWon, Duration{_random.Range(0.0f, 8.0f)});
    if (isWon && Chance(0.5f)) _game.Wait(Duration{_random.Range(1.8f, 7.0f)});
}

void Monkey::Hesitate() {
    _game.RunFrames(_random.Range(1, 30));
}

void Monkey::SitThrough() {
    _game.RunFrames(_random.Range(30, 240));
}

void Monkey::WalkAway() {
    // Idles until an interstitial comes up, for 33 s at most.
    _game.Reaches([](Game& game) { return game.Ad() == "interstitial"; }, 33s);
}

void Monkey::SwitchConnection() {
    // Sets the connection rather than toggling it, so it may stay as it was.
    _game.application().isOnline = Chance(0.75f);
}

void Monkey::Restart() {
    if (Chance(0.4f)) _game.application().now += 25h;
    _game.Restart();
}

void Monkey::GetBackToDrawing() {
    const std::int64_t end = _frames + kCheckupFrames;
    // A test runs only once the way is clear. If it fails, the way is cleared again and the same
    // test repeated, so a single miss is no fault; running out of frames is.
    for (const auto test : {&Monkey::CanPauseAndResume, &Monkey::CanDraw}) {
        while (!ClearTheWay() || !(this->*test)()) {
            if (_frames > end) throw std::runtime_error("the player cannot get back to drawing");
        }
    }
    ++_tally["checkup"];
}

/// Takes one step towards a level that takes strokes, and says whether it is there. It never replays a level: a state
/// that only a replay gets out of is a fault.
bool Monkey::ClearTheWay() {
    if (TakesStrokes()) return true;
    // In order of preference: with both in reach, "continue" is pressed.
    const auto ways = {"continue", "play"};
    const auto* const way = std::ranges::find_if(ways, [this](const char* name) { return CanTap(_game, name); });
    if (way != ways.end()) {
        Note(*way);
        _game.Click(*way);
    } else if (!_game.Popups().empty() || !_game.Ad().empty()) {
        Note("back out");
        _game.Back();
    }
    // Waits even when there was nothing to press, so that a curtain or an animation can finish. It
    // answers false after any step; the next call sees whether it worked.
    _game.Wait(1s);
    return false;
}

bool Monkey::CanPauseAndResume() {
    for (const char* button : {"pause", "resume"}) {
        // Half a second for the last change to settle before the button is looked for.
        _game.Wait(0.5s);
        // A missing button ends the test without an error, and GetBackToDrawing decides whether to
        // try again.
        if (!CanTap(_game, button)) return false;
        Note(button);
        _game.Click(button);
    }
    _game.Wait(0.5s);
    return true;
}

bool Monkey::CanDraw() {
    // Compared with the count after the loop, since earlier shapes may still be in the attempt.
    const int shapes = _referee->shapesInAttempt();
    Note("draw a loop");
    _game.DrawLoop(PlaceToDraw(), kCheckLoopRadius);
    return _game.Reaches([&](Game&) { return _referee->shapesInAttempt() > shapes; }, 0.5s);
}

// A level may take strokes only in a small window of its no-draw area, or between its objects. Whatever the level
// holds, rays see it: its no-draw area, its ground, its props, the characters and the shapes drawn so far.
Vector2 Monkey::PlaceToDraw() {
    auto& physics = _game.Get<PhysicsWorld>();
    const auto isClear = [&physics](Vector2 centre) {
        for (int i = 0; i < kCheckRays; ++i) {
            // Twenty-four spokes, 15 degrees apart, and the pieces of rim between their ends. The
            // spokes alone would miss something thin that crosses the edge between two of them.
            const Vector2 spoke = kCheckClearance * Heading(kTurn * static_cast<float>(i) / kCheckRays);
            const Vector2 next = kCheckClearance * Heading(kTurn * static_cast<float>(i + 1) / kCheckRays);
            if (!physics.RaycastAll(centre, spoke, kCheckClearance).empty()) return false;
            if (!physics.RaycastAll(centre + spoke, next - spoke, glm::distance(spoke, next)).empty()) return false;
        }
        return true;
    };
    // The first clear place wins, so a roomy level needs few tries and the limit matters only in a
    // crowded one.
    for (int attempt = 0; attempt < kPlacesTried; ++attempt) {
        const Vector2 centre{_random.Range(-kReach.x, kReach.x), _random.Range(kReachBottom, kReach.y)};
        if (isClear(centre)) return centre;
    }
    // Then the loop is refused, and the check fails as it should.
    return RandomPoint();
}

// Falls back only when the variable is not set. A value that does not start with a number makes
// stoll throw, while text after the number is ignored.
std::int64_t FromEnvironment(const char* name, std::int64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : fallback;
}

}  // namespace inkpaw
