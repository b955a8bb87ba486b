/*
 * Opens level scenes in an editing window, or writes them out as level and hint files without one.
 * `Run` parses the arguments into one `Options`, which CLI11 fills through references to its
 * members, and hands it to `Export` when scenes were named for that, or else to `Edit`. `main`
 * starts `Run` through `RunProgram`, so an exception from either path ends as a printed line and a
 * failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/game_scene.hpp"
#include "app/program.hpp"
#include "platform/desktop/locations.hpp"
#include "platform/storage/assets.hpp"
#include "tools/editor/editor.hpp"
#include "tools/scene_export.hpp"
#include "tools/window/editor_window.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path scene;
    std::vector<fs::path> exports;
    bool mayReplace = false;
    // Set before the arguments are parsed, so `--assets` overwrites it. `weakly_canonical` also
    // accepts a path whose last parts do not exist.
    fs::path dataFolder = fs::weakly_canonical(ShippedAssetsDir());
};

int Export(const Options& options, Assets& assets) {
    const auto fails = [&](const fs::path& scene) {
        return !ExportScene(scene, assets, options.dataFolder, std::cerr, options.mayReplace);
    };
    // `count_if` does not stop at a failure: if the second of three scenes fails, the third is
    // still tried, and the exit code is `EXIT_FAILURE`.
    return std::ranges::count_if(options.exports, fails) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Adapts `AssembleGame` to the two separate catalogs that the editor passes. The `GameSetup` made
// here lasts until the call returns.
Container& Assemble(Engine& engine, const _FileMap& levels, const _FileLineHint& hints) {
    return AssembleGame(engine, {levels, hints});
}

int Edit(const Options& options, Assets& assets) {
    Editor editor{assets, options.dataFolder, Assemble};
    if (!options.scene.empty()) editor.workspace.Open(options.scene);
    EditorWindow{editor}.Run();
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App program{"Inkpaw's level editor."};
    CLI::Option* scene = program.add_option("scene", options.scene, "A scene to open");
    program.add_option("--export", options.exports, "Write the level and hint files of these scenes, without a window")
        ->type_name("SCENE")
        ->excludes(scene);
    program.add_flag("--replace", options.mayReplace, "Export a scene even where another scene has its number")
        ->needs("--export");
    program.add_option("--assets", options.dataFolder, "Folder of the level and hint files (default: the game's own)")
        ->type_name("DIR");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    }
    Assets assets{ShippedAssetsDir()};
    return options.exports.empty() ? Edit(options, assets) : Export(options, assets);
}

}  // namespace
}  // namespace inkpaw

int main(int argc, char** argv) {
    return inkpaw::RunProgram("inkpaw-editor", inkpaw::Run, argc, argv);
}
