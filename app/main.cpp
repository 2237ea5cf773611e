// The ricochet executable. Until the window and drawing land it runs the
// headless frame loop, deterministic at the fixed 1/60 s step, and says so.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/content_library.h"
#include "engine/data_dir.h"
#include "engine/frame_clock.h"
#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "engine/world.h"
#include "platform/engine.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> scene;
    long frames = 600;
    std::uint64_t seed = 1;
    bool checkContent = false;
};

int checkContent(rc::ContentLibrary& content) {
    const auto errors = content.checkAll();
    for (const auto& e : errors) std::printf("%s\n", e.text().c_str());
    if (errors.empty()) std::printf("content: %d scenes listed, no errors\n", content.scenes().size());
    return errors.empty() ? 0 : 1;
}

std::optional<int> sceneIndex(const rc::ContentLibrary& content, const std::string& text) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        const int index = std::stoi(text);
        if (content.scenes().contains(index)) return index;
    }
    const int index = content.scenes().indexOf(text);
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// The scene to start in: the one asked for; else scene 0, else the first scene of the list
// that exists, else the small built-in scene.
std::optional<rc::StagedScene> startScene(rc::ContentLibrary& content, const Options& options) {
    rc::ContentErrors errors;
    std::optional<rc::StagedScene> scene;
    if (options.scene) {
        if (const auto index = sceneIndex(content, *options.scene)) {
            scene = content.buildScene(*index, errors);
        } else if (fs::is_regular_file(*options.scene)) {
            scene = content.buildSceneFile(*options.scene, errors);
        } else {
            errors.push_back({*options.scene, "", "neither a scene of the list nor a scene file"});
        }
    } else {
        for (int i = 0; i < content.scenes().size() && !scene; ++i)
            if (content.sceneFileExists(i)) scene = content.buildScene(i, errors);
        if (!scene && errors.empty()) scene = content.buildSceneFile(content.root() / "demo/idle.json", errors);
    }
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    return scene;
}

int run(rc::ContentLibrary& content, const Options& options) {
    rc::installSaveStore(std::make_unique<rc::SqliteSaveStore>(rc::saveStorePath(rc::resolveDataDir(options.dataDir))));
    rc::Random::seed(options.seed);
    auto library = std::shared_ptr<rc::ContentLibrary>(&content, [](rc::ContentLibrary*) {});
    rc::World world(library);
    auto scene = startScene(content, options);
    if (!scene) return 1;
    const std::string name = scene->name;
    world.stageScene(std::move(*scene));
    world.switchScene();
    std::printf("no window yet: running the headless frame loop on \"%s\" for %ld frames\n", name.c_str(),
                options.frames);
    const auto began = std::chrono::steady_clock::now();
    for (long i = 0; i < options.frames; ++i) world.frame(rc::FrameClock::headlessStep);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("ran %ld frames (%.2f s of game time) in %.3f s\n", options.frames,
                world.clock().unscaledTime, took.count());
    rc::installSaveStore(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ricochet: a physics puzzle-shooter"};
    Options options;
    bool headless = true;
    app.add_flag("--headless", headless, "run without a window (the only mode until the window lands)");
    app.add_option("--data-dir", options.dataDir, "folder of the saved state (save.db); default "
                   "$RICOCHET_DATA_DIR, $XDG_DATA_HOME/ricochet or ~/.local/share/ricochet");
    app.add_option("--scene", options.scene, "start scene: a name or build index of the scene "
                   "list, or the path of a scene file");
    app.add_option("--frames", options.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "seed of the random source");
    app.add_flag("--check-content", options.checkContent,
                 "load every scene and template, print each error on its own line, exit non-zero on any");
    CLI11_PARSE(app, argc, argv);

    rc::ContentLibrary content(RC_CONTENT_DIR);
    if (options.checkContent) return checkContent(content);
    return run(content, options);
}
