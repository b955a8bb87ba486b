/*
 * Starts the game on the desktop: reads the options, opens the save, window and sound, assembles
 * the scene and runs the loop. `Run` parses and `Play` does the rest, with the engine's services
 * as the meeting point between the platform objects made here and the scene built by
 * `AssembleGame`. The objects in `Play` are locals that the engine and the loop refer to, so their
 * order of declaration is also the reverse order of their destruction.
 */
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/game_scene.hpp"
#include "app/program.hpp"
#include "app/screen_option.hpp"
#include "platform/base/faults.hpp"
#include "platform/desktop/desktop_application.hpp"
#include "platform/desktop/game_loop.hpp"
#include "platform/desktop/gl_painter.hpp"
#include "platform/desktop/gl_window.hpp"
#include "platform/desktop/local_clients.hpp"
#include "platform/desktop/locations.hpp"
#include "platform/desktop/mixer_audio_device.hpp"
#include "platform/engine.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/save_store.hpp"
#include "platform/widgets/fps_overlay.hpp"

namespace inkpaw {
namespace {

struct Options {
    Screen screen;
    std::filesystem::path dataDir;
    bool isOffline = false;
    bool showsFps = false;
};

int Play(const Options& options) {
    Assets assets{ShippedAssetsDir()};
    const GameSetup setup = GameSetup::Shipped(assets);
    // An empty path means that `--data-dir` was not given.
    const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    SaveStore store{dataDir};

    GlWindow window{"Inkpaw", PixelSize{options.screen.size}};
    window.SetIcon(assets.GetPicture("icon"));
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    DesktopApplication application{!options.isOffline};
    FrameRate frameRate;

    // Declared after the assets, application and audio device it is given, so it is destroyed
    // before them. The random seed differs between runs.
    Engine engine{{options.screen, assets, application, *audio, std::random_device{}()}};
    Container& services = engine.services();
    // The save store must be bound before the assembly starts, since `AssembleGame` resolves it.
    services.BindInstance<SaveStore>(store);
    if (options.showsFps) services.BindInstance<FrameRate>(frameRate);
    BindLocalClients(services, {dataDir});
    // The scene is built while the driver compiles the painter's shaders. A first start saves many defaults, and each
    // write would wait for the disk.
    auto assembly = std::async(std::launch::async, [&] { store.SaveTogether([&] { AssembleGame(engine, setup); }); });
    GlPainter painter{ShippedFont()};
    // Waits for the scene and rethrows here what the assembly threw, which `RunProgram` then
    // prints. If the painter's constructor throws first, the destructor of the future still waits
    // for the task, so the engine and store outlive it.
    assembly.get();
    // A fault in a creation hook has been printed already.
    if (services.Resolve<Faults>().count() > 0) return EXIT_FAILURE;

    RunGameLoop(engine, window, painter, application, frameRate);
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App program{"Inkpaw: draw shapes that come to life and help a cat."};
    // Called during `parse`. The `std::runtime_error` of a bad size is no `CLI::Success`, so it
    // passes the handler below and reaches `RunProgram`.
    const auto setScreen = [&](const std::string& text) { options.screen = ParseScreen(text); };
    program.add_option_function<std::string>("--screen", setScreen, "WxH in pixels (default 1080x1920)");
    program.add_option("--data-dir", options.dataDir, "Folder of the save (default: the user's data folder)");
    program.add_flag("--offline", options.isOffline, "Play without a connection");
    program.add_flag("--show-fps", options.showsFps, "Show how many pictures are drawn a second");
    program.set_version_flag("--version", "Inkpaw " INKPAW_VERSION);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help and version requests arrive as exceptions. `exit` prints their text and returns 0,
        // while real parse errors go on to `RunProgram`.
        return program.exit(help);
    }
    return Play(options);
}

}  // namespace
}  // namespace inkpaw

int main(int argc, char** argv) {
    return inkpaw::RunProgram("inkpaw", inkpaw::Run, argc, argv);
}
