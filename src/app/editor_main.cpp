#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/desktop/locations.hpp"
#include "platform/storage/assets.hpp"
#include "tools/scene_export.hpp"

namespace inkpaw {
namespace {

namespace fs = std::filesystem;

int Run(int argc, char** argv) {
    std::vector<fs::path> exports;
    fs::path dataFolder = ShippedAssetsDir();

    CLI::App options{"Inkpaw's level editor", "inkpaw-editor"};
    options.add_option("--export", exports, "Write the level and hint files of these scenes, without a window")
        ->type_name("SCENE");
    options.add_option("--assets", dataFolder, "The folder below which level and hint files are kept")
        ->type_name("DIR");
    CLI11_PARSE(options, argc, argv);

    Assets assets{ShippedAssetsDir()};
    const auto fails = [&](const fs::path& scene) { return !ExportScene(scene, assets, dataFolder, std::cerr); };
    return std::ranges::count_if(exports, fails) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace inkpaw

int main(int argc, char** argv) {
    try {
        return inkpaw::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "inkpaw-editor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
