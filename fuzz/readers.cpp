#include "fuzz/readers.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/ads/ad_network_mode.h"
#include "engine/ads/ad_unit_config.h"
#include "engine/animation/controller_parser.h"
#include "engine/audio/clip_bank.h"
#include "engine/content/scene_list.h"
#include "engine/content_library.h"
#include "engine/device/link_config.h"
#include "engine/render/art_library.h"
#include "engine/replay/replay_file.h"
#include "engine/save_store_backend.h"
#include "engine/sdl/window_placement.h"
#include "engine/sqlite_save_store.h"
#include "fuzz/store_writes.h"
#include "platform/device/save_store.h"
#include "platform/engine/reflection.h"
#include "tests/kit/test_world.h"

namespace rc::fuzz {
namespace {

namespace fs = std::filesystem;
using test::TestWorld;

// Clips longer than this are read but not rendered: rendering is the slow part, and the
// reader already bounds what a clip may cost.
constexpr float longestRenderedClip = 2;
// Frames a level runs on fuzzed saved values: its creation, first frame and half a second.
constexpr int storeFrames = 30;

// The game's content with room for one more file in templates/ and art/: the reader under
// test finds the input there beside every real file it may refer to.
class Workspace {
public:
    Workspace() {
        root_ = fs::temp_directory_path() / ("rc-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        const fs::path content = root_ / "content";
        fs::create_directories(content);
        for (const auto& entry : fs::directory_iterator(RC_CONTENT_DIR)) {
            const auto name = entry.path().filename();
            if (name != "templates" && name != "art") {
                fs::create_directory_symlink(entry.path(), content / name);
                continue;
            }
            fs::create_directory(content / name);
            for (const auto& inner : fs::directory_iterator(entry.path()))
                fs::create_symlink(inner.path(), content / name / inner.path().filename());
        }
        fs::create_directory(content / "templates/fuzz");
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path content() const { return root_ / "content"; }
    /// Writes `bytes` to `relative` (under the workspace) and gives its path.
    fs::path put(const fs::path& relative, std::string_view bytes) const {
        const fs::path file = root_ / relative;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    fs::path root_;
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

// One world at a time: readers that need one share it, the store reader makes its own. It
// is never destroyed at exit, where the log it feeds may already be gone.
TestWorld*& sharedWorld() {
    static TestWorld* world = nullptr;
    return world;
}

TestWorld& world() {
    auto& w = sharedWorld();
    if (!w) w = new TestWorld(workspace().content());
    return *w;
}

// Readers that only log say what they refused in the world's log, which is emptied on the
// way so that a long fuzzing run does not keep every line.
ContentErrors logged(const std::string& file) {
    ContentErrors errors;
    for (const auto& line : world().log()) errors.push_back({file, "", line});
    world().clearLog();
    return errors;
}

ContentErrors readScene(std::string_view bytes) {
    world().clearLog();
    return world().errorsOf(bytes);
}

ContentErrors readTemplate(std::string_view bytes) {
    world();
    workspace().put("content/templates/fuzz/input.json", bytes);
    ContentLibrary library(workspace().content());
    ContentErrors errors;
    library.templateRoot("fuzz/input", errors, "templates/fuzz/input.json", "");
    return errors;
}

ContentErrors readClips(std::string_view bytes) {
    ContentErrors errors;
    ClipBank bank(bytes, "audio/clips.json", errors);
    for (const auto& [name, recipe] : bank.recipes())
        if (recipe.length <= longestRenderedClip) bank.pcm(name);
    return errors;
}

ContentErrors readArt(std::string_view bytes) {
    world().clearLog();
    workspace().put("content/art/fuzz_input.json", bytes);
    ArtLibrary library(workspace().content());
    library.art("art/fuzz_input.json");
    return logged("art/fuzz_input.json");
}

ContentErrors readLogged(std::string_view bytes, void (*read)(const fs::path&)) {
    world().clearLog();
    read(workspace().put("input.json", bytes));
    return logged("input.json");
}

ContentErrors readReplay(std::string_view bytes) {
    const auto script = parseReplay(bytes);
    if (!script.error) return {};
    return {{"input.replay", "", script.error->text("input.replay")}};
}

// Each input starts from an empty store in the shared world, as a fresh installation does.
ContentErrors playStore(std::string_view bytes) {
    TestWorld& t = world();
    t.clearLog();
    Registry::resetAllStatics();
    installSaveStore(std::make_unique<SqliteSaveStore>(":memory:"));
    const auto writes = storeWrites(bytes);
    for (const auto& w : writes.values) w.apply();
    std::vector<int> levels;
    for (int i = 0; i < t.content().scenes().size(); ++i)
        if (t.content().sceneFileExists(i)) levels.push_back(i);
    if (levels.empty()) return {};
    t.loadScene(levels[writes.scene % levels.size()]);
    t.step(storeFrames);
    return {};
}

}  // namespace

const std::vector<NamedReader>& allReaders() {
    static const std::vector<NamedReader> readers = {
        {Reader::Scene, "scene"},          {Reader::Template, "template"},
        {Reader::SceneList, "scene_list"}, {Reader::Animator, "animator"},
        {Reader::Clips, "clips"},          {Reader::Art, "art"},
        {Reader::Links, "links"},          {Reader::AdUnits, "ad_units"},
        {Reader::AdNetwork, "ad_network"}, {Reader::WindowSettings, "window_settings"},
        {Reader::Replay, "replay"},        {Reader::Store, "store"},
    };
    return readers;
}

std::optional<Reader> readerNamed(std::string_view name) {
    for (const auto& r : allReaders())
        if (r.name == name) return r.reader;
    return std::nullopt;
}

ContentErrors readAs(Reader reader, std::string_view bytes) {
    ContentErrors errors;
    switch (reader) {
        case Reader::Scene:
            return readScene(bytes);
        case Reader::Template:
            return readTemplate(bytes);
        case Reader::SceneList:
            SceneList::parse(bytes, "scenes.json", errors);
            return errors;
        case Reader::Animator:
            parseController(bytes, "animators/input.json", errors);
            return errors;
        case Reader::Clips:
            return readClips(bytes);
        case Reader::Art:
            return readArt(bytes);
        case Reader::Links:
            LinkConfig::read(workspace().put("input.json", bytes), "config/links.json", errors);
            return errors;
        case Reader::AdUnits:
            AdUnitConfig::read(workspace().put("input.json", bytes), "config/ads.json", errors);
            return errors;
        case Reader::AdNetwork:
            return readLogged(bytes, [](const fs::path& f) { readAdNetworkSettings(f); });
        case Reader::WindowSettings:
            return readLogged(bytes, [](const fs::path& f) { readWindowSettings(f); });
        case Reader::Replay:
            return readReplay(bytes);
        case Reader::Store:
            return playStore(bytes);
    }
    return errors;
}

void releaseWorld() {
    delete sharedWorld();
    sharedWorld() = nullptr;
}

}  // namespace rc::fuzz
