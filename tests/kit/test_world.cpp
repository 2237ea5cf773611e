/*
 * Puts the process-wide state (log sink, statics, random seed, wall clock, save store) into a
 * known condition, then builds the engine systems on top of it. The destructor takes the systems
 * down first and that state after them. Scenes are built from content, staged and switched to at
 * once, and time moves only through the step methods. Content errors are reported as test
 * failures, while lookups that must return a reference throw.
 */
#include "tests/kit/test_world.h"

#include <gtest/gtest.h>

#include "engine/ads/ad_network_control.h"
#include "engine/log_sink.h"
#include "engine/replay/replay_player.h"
#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "engine/wall_clock_control.h"

namespace rc::test {

DateTime defaultMoment() {
    // 2026-03-01 is day 739'675 after 0001-01-01.
    constexpr std::int64_t days = 739'675;
    // Noon adds 43'200 s to the day count, giving 63'907'963'200 s before the scaling to ticks,
    // which needs 64 bits.
    return {(days * 86'400 + 12 * 3'600) * DateTime::ticksPerSecond};
}

TestWorld::TestWorld(std::filesystem::path contentRoot) : TestWorld(std::move(contentRoot), {}) {}

TestWorld::TestWorld(std::filesystem::path contentRoot, std::vector<ReplayEvent> replay)
    : content_(std::make_shared<ContentLibrary>(std::move(contentRoot))),
      log_(std::make_shared<std::vector<std::string>>()) {
    // The sink shares ownership of the list, so it does not depend on this object's lifetime.
    log::setSink([log = log_](log::Level, std::string_view line) { log->emplace_back(line); });
    Registry::resetAllStatics();
    Random::seed(1);
    WallClockControl::set(defaultMoment());
    installSaveStore(std::make_unique<SqliteSaveStore>(":memory:"));
    EngineSystemsOptions options;
    options.reportStartFocus = false;
    auto silent = std::make_unique<SilentAudioBackend>();
    // Taken before the backend is moved into the options, because audioOutput() reads it through
    // this pointer.
    silentAudio_ = silent.get();
    options.audio = std::move(silent);
    // The events are moved out when the player is made, so the factory can supply them once. Its
    // callback reaches input() through systems_, which is assigned only after EngineSystems has
    // been constructed.
    if (!replay.empty())
        options.replay = [this, events = std::move(replay)](World& w) mutable {
            return std::make_unique<ReplayPlayer>(
                w, std::move(events), [this](const ReplayEvent& e) { input().inject(e.input); },
                [](const ReplayEvent&) {});
        };
    systems_ = std::make_unique<EngineSystems>(content_, std::move(options));
}

TestWorld::~TestWorld() {
    // The systems go first, while the store, the clock and the log sink they were built with are
    // still in place.
    systems_.reset();
    installSaveStore(nullptr);
    WallClockControl::set(std::nullopt);
    Registry::resetAllStatics();
    log::setSink({});
}

void TestWorld::loadSceneText(std::string_view json, const std::string& name, int buildIndex) {
    ContentErrors errors;
    auto scene = content_->buildSceneText(json, name, buildIndex, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    // Without a scene there is nothing to switch to, and the running scene stays.
    if (!scene) return;
    scene->name = name;
    world().stageScene(std::move(*scene));
    world().switchScene();
}

void TestWorld::loadScene(int buildIndex) {
    ContentErrors errors;
    auto scene = content_->buildScene(buildIndex, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    if (!scene) return;
    world().stageScene(std::move(*scene));
    world().switchScene();
}

ContentErrors TestWorld::errorsOf(std::string_view json) {
    ContentErrors errors;
    content_->buildSceneText(json, "fixture", -1, errors);
    return errors;
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world().frame(FrameClock::headlessStep);
}

void TestWorld::stepSeconds(double seconds) {
    // The small slack absorbs rounding in the summed frame times: 0.5 s should take 30 frames of
    // 1/60 s, not a 31st because the sum fell just short. Zero seconds runs no frame.
    const double end = world().clock().unscaledTime + seconds - 1e-9;
    while (world().clock().unscaledTime < end) step();
}

void TestWorld::setWallClock(DateTime moment) {
    WallClockControl::set(moment);
}

void TestWorld::advanceWallClock(double seconds) {
    WallClockControl::advance(seconds);
}

void TestWorld::setAdNetworkMode(std::string_view mode) {
    const auto parsed = parseAdNetworkMode(mode);
    if (!parsed) {
        // An unknown name leaves the current mode in force.
        ADD_FAILURE() << "unknown advertising network mode \"" << mode << "\"";
        return;
    }
    AdNetworkControl::setMode(*parsed);
}

void TestWorld::useAdUnitFile(std::filesystem::path file) {
    AdNetworkControl::useUnitFile(std::move(file));
}

GameObject* TestWorld::object(std::string_view name) const {
    // With duplicate names the first in the world's order wins.
    for (auto* o : world().sceneObjects())
        if (o->name() == name) return o;
    return nullptr;
}

Behaviour& TestWorld::behaviour(GameObject* object, std::string_view className) const {
    if (!object) throw std::runtime_error("no such object");
    if (Behaviour* b = object->getComponent(className)) return *b;
    throw std::runtime_error("'" + object->name() + "' has no " + std::string(className));
}

// The address carries no type and field() casts it unchecked, so the caller's T must match the
// registered field.
void* TestWorld::fieldAddress(Behaviour& b, std::string_view fieldName) const {
    const FieldInfo* f = b.classInfo().field(fieldName);
    if (!f)
        throw std::runtime_error(b.classInfo().name + " has no field " + std::string(fieldName));
    return f->address(b);
}

Renderer& TestWorld::renderer(int width, int height) {
    return systems_->offscreenRenderer(width, height);
}

Renderer& TestWorld::renderFrame() {
    Renderer& r = renderer();
    r.draw();
    return r;
}

bool TestWorld::logContains(std::string_view text) const {
    // The text must lie within a single captured line.
    for (const auto& line : *log_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace rc::test
