#include "app/session.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/preset.h"
#include "app/screenshots.h"
#include "engine/ads/ad_network_control.h"
#include "engine/analytics/analytics_control.h"
#include "engine/analytics/event_counts_control.h"
#include "engine/content_library.h"
#include "engine/data_dir.h"
#include "engine/device/device_control.h"
#include "engine/frame_clock.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/replay/replay_player.h"
#include "engine/replay/replay_recorder.h"
#include "engine/save_store_backend.h"
#include "engine/sdl/window.h"
#include "engine/sqlite_save_store.h"
#include "engine/state_dump.h"
#include "engine/ui/frame_rate_overlay.h"
#include "engine/wall_clock_control.h"
#include "engine/world.h"
#include "platform/engine.h"

namespace rc::app {
namespace {

namespace fs = std::filesystem;

constexpr long defaultHeadlessFrames = 600;

// Headless runs start at the same local moment every time, 2026-01-01 12:00, and the wall
// clock then moves with the frames, so that a replay gives the same state on any day.
DateTime headlessMoment() {
    constexpr std::int64_t days = 739'616;
    return {(days * 86'400 + 12 * 3'600) * DateTime::ticksPerSecond};
}

std::optional<int> sceneIndex(const ContentLibrary& content, const std::string& text) {
    int index = -1;
    const char* end = text.data() + text.size();
    if (const auto [at, ec] = std::from_chars(text.data(), end, index);
        ec == std::errc() && at == end && content.scenes().contains(index))
        return index;
    index = content.scenes().indexOf(text);
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

std::string clipped(const std::string& text) {
    return text.size() > 200 ? text.substr(0, 200) + "…" : text;
}

// The scene to start in: the one asked for; else scene 0, else the first scene of the list
// that exists, else the small built-in scene.
std::optional<StagedScene> startScene(ContentLibrary& content, const Options& options) {
    ContentErrors errors;
    std::optional<StagedScene> scene;
    if (options.scene) {
        if (const auto index = sceneIndex(content, *options.scene)) {
            scene = content.buildScene(*index, errors);
        } else if (std::error_code error; fs::is_regular_file(*options.scene, error)) {
            scene = content.buildSceneFile(*options.scene, errors);
        } else {
            errors.push_back(
                {clipped(*options.scene), "", "neither a scene of the list nor a scene file"});
        }
    } else {
        for (int i = 0; i < content.scenes().size() && !scene; ++i)
            if (content.sceneFileExists(i)) scene = content.buildScene(i, errors);
        // Until the game's own scenes exist, the engine's playground is what there is to play.
        if (!scene && errors.empty())
            scene = content.buildSceneFile(content.root() / "demo/playground.json", errors);
    }
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    return scene;
}

// F12 never reaches the game, so the window's own event pump does not report it; a watch
// on SDL's queue sees every key as it arrives.
int watchF12(void* flag, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F12 && !event->key.repeat)
        *static_cast<bool*>(flag) = true;
    return 0;
}

// Without a display SDL quietly falls back to its offscreen driver; a window nobody can see
// is only wanted when asked for by name (SDL_VIDEODRIVER).
bool realDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return driver != "offscreen" && driver != "dummy";
}

void measureDisplay() {
    DisplayMetrics metrics;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        metrics.width = mode.w;
        metrics.height = mode.h;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) metrics.dpi = dpi;
    DeviceControl::setDisplayMetrics(metrics);
}

void showFrameRate(Ref<FrameRateOverlay>& overlay, bool shown) {
    if (shown == static_cast<bool>(overlay)) return;
    if (overlay) {
        overlay->close();
        overlay.reset();
        return;
    }
    overlay = FrameRateOverlay::open();
}

// The frames of a windowed run, for the line at its end that says how smoothly it ran.
class FrameTimes {
public:
    void add(double seconds) {
        ++frames_;
        seconds_ += seconds;
    }
    void report() const {
        if (frames_ == 0) return;
        char line[96];
        std::snprintf(line, sizeof line, "%ld frames, average frame time %.2f ms (%.0f fps)",
                      frames_, 1000 * seconds_ / static_cast<double>(frames_),
                      static_cast<double>(frames_) / seconds_);
        log::info(line);
    }

private:
    long frames_ = 0;
    double seconds_ = 0;
};

}  // namespace

Session::Session(ContentLibrary& content, const Options& options)
    : content_(content), options_(options) {}

Session::~Session() {
    systems_.reset();
    window_.reset();
    installSaveStore(nullptr);
    AnalyticsControl::reset();
}

int Session::run() {
    if (!prepare()) return 1;
    const int code = options_.headless ? runHeadless() : runWindowed();
    return finish() ? code : 1;
}

bool Session::prepare() {
    // A replay that cannot be read must stop the run before anything is written.
    if (!openReplay()) return false;
    dataDir_ = resolveDataDir(options_.dataDir);
    if (!options_.headless && !openWindow()) return false;
    if (!readPresetFile()) return false;
    installSaveStore(std::make_unique<SqliteSaveStore>(saveStorePath(dataDir_)));
    applyPreset(preset_);
    AnalyticsControl::writeTo(AnalyticsControl::fileIn(dataDir_));
    EventCountsControl::reset();
    DeviceControl::reset();
    DeviceControl::setWindowed(!options_.headless, [](const std::string& text) {
        return SDL_SetClipboardText(text.c_str()) == 0;
    });
    if (window_) measureDisplay();
    if (options_.headless) WallClockControl::set(headlessMoment());
    Random::seed(options_.seed);
    if (options_.record) {
        recorder_ = std::make_unique<ReplayRecorder>(*options_.record);
        if (!recorder_->ok()) {
            std::fprintf(stderr, "%s: cannot be written\n", options_.record->string().c_str());
            return false;
        }
    }
    startSystems();
    startAdNetwork();
    return loadStartScene();
}

// A preset that cannot be used stops the run before the store is opened, so nothing of it
// is written.
bool Session::readPresetFile() {
    if (!options_.preset) return true;
    auto read = readPreset(*options_.preset);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return false;
    }
    preset_ = std::get<std::vector<PresetValue>>(std::move(read));
    return true;
}

bool Session::openWindow() {
    try {
        window_ = std::make_unique<Window>("ricochet", windowPlacement());
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "no display available (%s): run with --headless\n", e.what());
        return false;
    }
    if (realDisplay()) return true;
    std::fprintf(stderr, "no display available: run with --headless\n");
    return false;
}

// The command line wins; else the window opens as the player left it, where that still
// fits this desktop, else as large as fits.
WindowPlacement Session::windowPlacement() const {
    const auto desktop = Window::usableDesktop().value_or(DesktopArea{0, 0, 1288, 760});
    WindowPlacement placement =
        options_.window ? *options_.window
                        : placeOnDesktop(readWindowSettings(windowSettingsFile(dataDir_)), desktop);
    if (options_.fullscreen) placement.fullscreen = true;
    if (options_.windowed) placement.fullscreen = false;
    return placement;
}

bool Session::openReplay() {
    if (!options_.replay) return true;
    auto script = readReplayFile(*options_.replay);
    if (script.error) {
        std::fprintf(stderr, "%s\n", script.error->text(options_.replay->string()).c_str());
        return false;
    }
    if (!script.events.empty()) lastReplayFrame_ = script.events.back().frame;
    // The world does not exist yet; the player is made with it, from this script.
    pendingReplay_ = std::move(script.events);
    return true;
}

bool Session::loadStartScene() {
    auto scene = startScene(content_, options_);
    if (!scene) return false;
    systems_->world().stageScene(std::move(*scene));
    systems_->world().switchScene();
    return true;
}

void Session::startSystems() {
    auto library = std::shared_ptr<ContentLibrary>(&content_, [](ContentLibrary*) {});
    auto replay = [this](World& world) -> std::unique_ptr<WorldSystem> {
        if (!options_.replay) return nullptr;
        return std::make_unique<ReplayPlayer>(
            world, std::move(pendingReplay_),
            [this](const ReplayEvent& e) { systems_->input().inject(e.input); },
            [this](const ReplayEvent& e) { hear(e); });
    };
    EngineSystemsOptions systems;
    systems.replay = replay;
    systems.window = window_.get();
    systems.offscreen = !options_.screenshots.empty();
    if (options_.headless && options_.window) {
        systems.offscreenWidth = options_.window->width;
        systems.offscreenHeight = options_.window->height;
    }
    systems_ = std::make_unique<EngineSystems>(library, std::move(systems));
}

void Session::startAdNetwork() {
    // The command line wins; the settings file is not even read then.
    AdNetworkControl::setMode(
        options_.ads ? *options_.ads : readAdNetworkSettings(adNetworkSettingsFile(dataDir_)));
    AdNetworkControl::useUnitFile(content_.root() / "config/ads.json");
}

void Session::hear(const ReplayEvent& event) {
    if (recorder_) recorder_->record(event);
}

long Session::headlessFrames() const {
    if (options_.frames) return *options_.frames;
    return options_.replay ? lastReplayFrame_ : defaultHeadlessFrames;
}

int Session::runHeadless() {
    Screenshots screenshots(options_.screenshots, systems_->renderer());
    const long frames = headlessFrames();
    bool pictures = true;
    for (long i = 0; i < frames && !DeviceControl::quitRequested(); ++i) {
        if (auto* renderer = systems_->renderer())
            renderer->setPainting(screenshots.dueAt(systems_->world().clock().frame + 1));
        systems_->world().frame(FrameClock::headlessStep);
        WallClockControl::advance(FrameClock::headlessStep);
        pictures = screenshots.afterFrame(systems_->world().clock().frame) && pictures;
    }
    return pictures ? 0 : 1;
}

int Session::runWindowed() {
    Screenshots screenshots(options_.screenshots, systems_->renderer());
    bool f12 = false;
    SDL_AddEventWatch(&watchF12, &f12);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    FrameTimes times;
    Ref<FrameRateOverlay> overlay;
    while (!DeviceControl::quitRequested() && !systems_->input().quitRequested() &&
           !window_->closeRequested()) {
        if (options_.frames && systems_->world().clock().frame >= *options_.frames) break;
        const long next = systems_->world().clock().frame + 1;
        for (const auto& e : window_->pollEvents()) {
            hear({next, e});
            systems_->input().inject(e);
        }
        showFrameRate(overlay, window_->frameRateShown());
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        systems_->world().frame(static_cast<float>(dt), dt);
        times.add(dt);
        screenshots.afterFrame(systems_->world().clock().frame);
        if (f12) screenshots.captureInto(dataDir_);
        f12 = false;
    }
    SDL_DelEventWatch(&watchF12, &f12);
    times.report();
    return 0;
}

bool Session::finish() {
    if (window_) writeWindowSettings(windowSettingsFile(dataDir_), window_->placement());
    if (!options_.stateDump) return true;
    if (writeStateDump(systems_->world(), *options_.stateDump)) return true;
    std::fprintf(stderr, "%s: cannot be written\n", options_.stateDump->string().c_str());
    return false;
}

}  // namespace rc::app
