/*
 * Tests the built program from outside, as a child process that is judged by its exit status, its
 * error output and the files it writes. One test plays the first level in a virtual X display: a
 * game inside the test process works out where to click, and xdotool repeats those moves in the
 * real window. The others start the program with bad options, a bad environment or damaged assets,
 * and expect status 1 and a single line that names the fault. Each test works in a temporary
 * folder of its own.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/process.hpp"
#include "data/key_data_game.hpp"
#include "data/record_file.hpp"
#include "data/serializer.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "platform/render/camera.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_system.hpp"
#include "support/game.hpp"
#include "support/paths.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

// The rehearsal and the real window must share this size, or the computed pixels would miss their
// targets.
constexpr Screen kScreen{{360, 640}};

// The link points at the running test binary, so the game is looked for in the same folder,
// whatever the working directory is. A test at /build/bin/tests finds /build/bin/inkpaw.
fs::path Program() {
    return fs::read_symlink("/proc/self/exe").replace_filename("inkpaw");
}

/// Does `attempt` again and again, until the file holds `wanted` or a slow machine would have been done long since.
bool Appears(const fs::path& file, std::string_view wanted, const std::function<void()>& attempt) {
    // The limit is looked at between attempts only, so a slow attempt can overrun it.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // The file is read before the first attempt, so nothing is done when the text is already
    // there.
    while (TextOf(file).find(wanted) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        attempt();
    }
    return true;
}

/// A quick hand, 0.3 world units a frame, less the moment that xdotool takes for each motion. A mouse reports a motion
/// every few milliseconds.
constexpr float kHandPixelsPerSecond = 1200.0f;
constexpr float kSecondsBetweenMotions = 0.004f;

// %1 stands for the first window that an xdotool search found, so these commands work only after a
// search in the same call. The game counts y from the bottom and xdotool from the top: y 100 on a
// screen 640 high becomes 540. The space at the end lets further commands be appended.
std::string MouseAt(Vector2 pixel) {
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, kScreen.size.y - pixel.y);
}

/// The xdotool commands that tap this screen pixel.
std::string Tap(Vector2 pixel) {
    // The pause keeps the press and the release from arriving together.
    return MouseAt(pixel) + "mousedown 1 sleep 0.1 mouseup 1";
}

/// The xdotool commands that press on the first screen pixel and drag through the others at a hand's pace.
std::string Drag(const std::vector<Vector2>& pixels) {
    // Needs at least one pixel, since front() of an empty vector is undefined. With exactly one,
    // the button goes down and up on the spot.
    std::string commands = MouseAt(pixels.front()) + "mousedown 1 ";
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        // One motion covers at most 1200 * 0.004 = 4.8 pixels. A stretch of 50 pixels needs 10.4
        // of them, rounded up to 11 steps of about 4.5 pixels. Two equal points give 0 motions, so
        // the loop below is skipped and nothing is divided by zero.
        const float motions =
            std::ceil(glm::distance(pixels[i - 1], pixels[i]) / (kHandPixelsPerSecond * kSecondsBetweenMotions));
        // Counting starts at 1 because the hand is already at the previous point; the last motion
        // has the ratio 1 and lands on the next point.
        for (float motion = 1; motion <= motions; ++motion) {
            commands += MouseAt(glm::mix(pixels[i - 1], pixels[i], motion / motions)) +
                        fmt::format("sleep {} ", kSecondsBetweenMotions);
        }
    }
    return commands + "mouseup 1";
}

// Both members are finished xdotool command strings, ready to follow a window search.
struct FirstMoves {
    std::string play;
    std::string hint;
};

/// Asks the same game, without a window, where the Play button and the first hint are.
FirstMoves Rehearse() {
    Game game{GameOptions{.screen = kScreen}};
    // The buttons are gathered before OpenLevel, while the game still shows the screen it starts
    // with.
    const std::vector<Button*> buttons = game.Get<EventSystem>().ReachableButtons();
    // A reachable button named "play" has to exist, as the result of find is dereferenced
    // directly. Its position serves as a screen pixel unchanged, unlike the hint's points, which
    // are in world units.
    const Vector2 play = (*std::ranges::find(buttons, "play", &Button::name))->transform().position();
    game.OpenLevel(0);
    // This is a copy, so converting the points to pixels leaves the game's own hint alone. It is
    // taken after OpenLevel, which brings the hint of level 0.
    std::vector<Vector2> outline = game.Get<_CreateLineHint>().arrayPointsHint;
    for (Vector2& point : outline) point = game.Get<Camera>().WorldToScreenPoint(point);
    return {Tap(play), Drag(outline)};
}

TEST(RealWindow, TheFirstLevelIsWonWithTheMouseAndSaved) {
    const FirstMoves moves = Rehearse();
    // Declared before the processes, so it is destroyed after them and the folder outlives the
    // programs that write to it.
    const TempDir folder;
    const fs::path displayFile = folder.path() / "display";
    const fs::path events = folder.path() / "events.jsonl";

    // With -displayfd 1 the server picks a free display and writes its number to standard output,
    // here a file. Test runs side by side therefore do not compete for a number.
    const Process server{fmt::format("Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 >'{}'", displayFile.string())};
    // The newline follows the number, so waiting for it rules out reading half of one.
    ASSERT_TRUE(Appears(displayFile, "\n", [] { std::this_thread::sleep_for(50ms); }));
    // Forcing x11 and dropping WAYLAND_DISPLAY keeps the window off the desktop of whoever runs
    // the test, and the dummy driver does without a sound card. A file holding "99" and a newline
    // gives DISPLAY=:99.
    const std::string onDisplay = fmt::format(
        "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:{}", std::stoi(TextOf(displayFile)));
    Process game{fmt::format("{} '{}' --screen {}x{} --data-dir '{}'", onDisplay, Program().string(), kScreen.size.x,
                             kScreen.size.y, folder.path().string())};
    const auto perform = [&](const std::string& gesture, int restSeconds) {
        // The exit status is ignored on purpose: while the window is not up yet the search finds
        // nothing, and Appears simply tries again.
        Process{fmt::format("{} xdotool search --name '^Inkpaw$' {}", onDisplay, gesture)}.Wait();
        // The rest gives the game time to react and write its event before the file is read again;
        // otherwise a second gesture could disturb a level that is already under way.
        std::this_thread::sleep_for(std::chrono::seconds{restSeconds});
    };

    ASSERT_TRUE(Appears(events, "start_map", [&] { perform(moves.play, 3); }));
    ASSERT_TRUE(Appears(events, "win_map", [&] { perform(moves.hint, 8); }));
    // Stop sends SIGTERM, and Wait gives -1 for a process that a signal killed. A 0 therefore
    // shows that the game caught the signal and left in good order.
    EXPECT_EQ(game.Stop(), 0);
    // A new game reads the folder once the first has exited, so the level can only come from what
    // was saved to disk.
    EXPECT_EQ(Game{GameOptions{.dataDir = folder.path()}}.MaxLevel(), 1);
}

TEST(StartUp, AFaultGivesOneClearLineAndANonZeroStatus) {
    const TempDir folder;
    const fs::path errors = folder.path() / "errors";
    const fs::path withoutAssets = folder.path() / "inkpaw";
    // Only the program is copied, so this one finds no assets beside it.
    fs::copy_file(Program(), withoutAssets);

    // `named` is text that the error line has to contain, and `environment` holds assignments and
    // wrappers put before the program.
    struct Case {
        fs::path program;
        std::string options;
        std::string named;
        std::string environment = "";
    };
    // Started from the test's folder. A game that starts in spite of the fault would run until it is stopped.
    const std::string started = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60";
    // No folder can be made below /dev/null, because it is not a directory. The last two rows
    // expect an empty HOME and a relative one to be refused alike, with HOME named in the message.
    const Case cases[] = {{Program(), "--screen big", "--screen"},
                          {Program(), "--speed 2", "--speed"},
                          {Program(), "--data-dir /dev/null/saves", "/dev/null/saves"},
                          {withoutAssets, "", "settings.json"},
                          {Program(), "", "HOME", "HOME= XDG_DATA_HOME= " + started},
                          {Program(), "", "HOME", "HOME=home XDG_DATA_HOME=data " + started}};
    for (const Case& fault : cases) {
        // env -C changes the working directory, so a relative path that was accepted after all
        // would end up in the temporary folder. The shell empties the error file for each case.
        EXPECT_EQ(Process{fmt::format("env -C '{}' {} '{}' {} 2>'{}'", folder.path().string(), fault.environment,
                                      fault.program.string(), fault.options, errors.string())}
                      .Wait(),
                  1)
            << fault.named;
        const std::string said = TextOf(errors);
        EXPECT_THAT(said, testing::HasSubstr(fault.named));
        // Exactly one newline means one complete line: silence fails here, and so does a message
        // spread over several.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

/// Changes one key of the settings.
void EditSettings(const fs::path& assets, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json settings = nlohmann::json::parse(TextOf(assets / "settings.json"));
    edit(settings);
    // The temporary stream is closed at the end of the statement, so the whole file is written
    // before the program starts.
    std::ofstream{assets / "settings.json"} << settings;
}

/// Changes the level in a level file, past the checks of the writers.
void EditLevel(const fs::path& file, const std::function<void(_DataMap&)>& edit) {
    _DataMap level = FromFileBytes<_DataMap>(ReadFile(file, SaveFile::kMaxBytes)).value();
    edit(level);
    SaveFile changed;
    // Saved under the key that levels are read by, so that the reader gets as far as the edited
    // value instead of stopping at a missing key.
    changed.Save(_KeyDataGame::keySaveDataMap, Serialize(level));
    WriteFileAtomically(file, changed.ToBytes());
}

TEST(StartUp, ADamagedShippedFileIsNamedInOneLineBeforeAnythingIsPlayed) {
    // The program finds its files beside it, so a copy of both stands in for a damaged installation.
    const TempDir folder;
    // The copy keeps the layout of bin beside share/inkpaw, by which the program finds its files.
    const fs::path program = folder.path() / "bin/inkpaw";
    const fs::path shipped = folder.path() / "share/inkpaw";
    const fs::path assets = shipped / "assets";
    fs::create_directories(program.parent_path());
    fs::create_directories(shipped);
    fs::copy_file(Program(), program);
    // The font comes from the build's output, while the assets come from the source tree.
    fs::copy_file(Program().parent_path() / "../share/inkpaw/Dosis-ExtraBold.otf", shipped / "Dosis-ExtraBold.otf");
    fs::copy(SourceDir() / "assets", assets, fs::copy_options::recursive);
    const fs::path level = assets / "Resources/fileMapFixing/7.bytes";
    const fs::path hint = assets / "Resources/fileHintMap/3.bytes";
    // The original contents are kept in memory so that every damage can be undone before the next.
    const std::string settings = TextOf(assets / "settings.json");
    const std::string levelBytes = TextOf(level);
    const std::string levelCatalog = TextOf(assets / "level-catalog.json");
    const std::string hintCatalog = TextOf(assets / "hint-catalog.json");
    // A depth of 2 gives "[[]]", which is valid JSON, so only the depth can be objected to.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };

    struct Damage {
        std::function<void()> make;
        std::string named;
    };
    // Each entry breaks one thing. Several values lie just past a limit: 256 where 255 is the
    // most, or a 17th hat where 16 are allowed. 1e39 fits a double, so it parses, but it exceeds
    // the largest float of about 3.4e38.
    const Damage damages[] = {
        {[&] {
             fs::remove(assets / "settings.json");
             fs::create_directory(assets / "settings.json");
         },
         "settings.json is a folder, not a file"},
        {[&] { EditSettings(assets, [](auto& json) { json["lines"]["fillCount"] = 0; }); },
         "settings.json: /lines/fillCount must be a whole number"},
        {[&] { EditSettings(assets, [](auto& json) { json.erase("world"); }); },
         "settings.json must be an object with \"world\""},
        {[&] { EditSettings(assets, [](auto& json) { json["shop"]["hats"][3]["numPriceSkin"] = -250; }); },
         "settings.json: /shop/hats/3/numPriceSkin must be a whole number of at least 0"},
        {[&] { EditSettings(assets, [](auto& json) { json["lines"]["fillCount"] = 2'000'000'000; }); },
         "settings.json: /lines/fillCount must be a whole number from 12 to 256"},
        {[&] { EditSettings(assets, [](auto& json) { json["lines"]["drawing"]["distanceDrawPoint"] = 1e39; }); },
         "settings.json: /lines/drawing/distanceDrawPoint must be a number that a float holds"},
        {[&] { EditSettings(assets, [](auto& json) { json["lines"]["endDraw"]["timeCheckCollision"] = 1e39; }); },
         "settings.json: /lines/endDraw/timeCheckCollision must be a number that a float holds"},
        {[&] { EditSettings(assets, [](auto& json) { json["lines"]["maxSizeListLineFacade"] = 256; }); },
         "settings.json: /lines/maxSizeListLineFacade must be a whole number from 0 to 255"},
        {[&] { EditSettings(assets, [](auto& json) { json["shop"]["hats"].push_back(json["shop"]["hats"][15]); }); },
         "settings.json: /shop/hats must be a list of at most 16"},
        {[&] {
             // substr(1) drops the opening brace, so the real settings follow the deep value and
             // the object stays complete.
             std::ofstream{assets / "settings.json"} << R"({"deep": )" << nested(30'000) << ", " << settings.substr(1);
         },
         "settings.json: it nests deeper than 32 levels"},
        {[&] { std::ofstream{assets / "level-catalog.json"} << nested(60'000); },
         "level-catalog.json: it nests deeper than 32 levels"},
        {[&] { std::ofstream{assets / "hint-catalog.json"} << nested(60'000); },
         "hint-catalog.json: it nests deeper than 32 levels"},
        {[&] { EditLevel(level, [](_DataMap& map) { map.dataCatOnMap->typeCat = static_cast<_TypeCat>(3); }); },
         "fileMapFixing/7.bytes: dataCatOnMap.typeCat 3 is no kind of cat"},
        {[&] { EditLevel(level, [](_DataMap& map) { map.dataCatOnMap->infoCat->pos.x = std::nanf(""); }); },
         "fileMapFixing/7.bytes: dataCatOnMap.infoCat.pos.x is not a number"},
        {[&] { EditLevel(level, [](_DataMap& map) { map.dataWater->infoWater->scale.y = 1e30f; }); },
         "fileMapFixing/7.bytes: dataWater.infoWater.scale.y is 1e+30, and no level reaches past 10000"},
        {[&] { std::ofstream{level} << levelBytes.substr(0, levelBytes.size() - 20); },
         "fileMapFixing/7.bytes: the data ends in the middle of a value"},
        {[&] { fs::copy_file(hint, level, fs::copy_options::overwrite_existing); },
         "fileMapFixing/7.bytes: \"t_keySaveDataMap\" was not found"},
        {[&] { std::ofstream{hint} << "\x81\xa1x"; }, "fileHintMap/3.bytes: the data ends in the middle of a value"},
    };
    const fs::path errors = folder.path() / "errors";
    for (const Damage& damage : damages) {
        const std::string hintBytes = TextOf(hint);
        damage.make();
        // A game that starts in spite of the damage would run until it is stopped.
        EXPECT_EQ(
            Process{fmt::format("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 '{}' --data-dir '{}' "
                                "2>'{}'",
                                program.string(), (folder.path() / "data").string(), errors.string())}
                .Wait(),
            1)
            << damage.named;
        const std::string said = TextOf(errors);
        EXPECT_THAT(said, testing::HasSubstr(damage.named));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;

        // The folder from the first case has to go first, because a stream cannot open a directory
        // for writing.
        if (fs::is_directory(assets / "settings.json")) fs::remove(assets / "settings.json");
        // All files are rewritten whichever was damaged, so each case meets its own fault alone
        // and not one left by an earlier case.
        std::ofstream{assets / "settings.json"} << settings;
        std::ofstream{level} << levelBytes;
        std::ofstream{hint} << hintBytes;
        std::ofstream{assets / "level-catalog.json"} << levelCatalog;
        std::ofstream{assets / "hint-catalog.json"} << hintCatalog;
    }
}

}  // namespace
}  // namespace inkpaw
