// Whole levels, played headless from their winning replays as the executable plays them: how
// fast the game runs against the clock, and what memory it takes. Then the heaviest level with
// a hundred projectiles bouncing about, one frame of the World against Box2D stepping copies of
// the same bodies alone.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/bare_world.h"
#include "engine/content_library.h"
#include "engine/engine_systems.h"
#include "engine/input/input_system.h"
#include "engine/log_sink.h"
#include "engine/physics/physics_system.h"
#include "engine/replay/replay_player.h"
#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "engine/wall_clock_control.h"
#include "engine/world.h"
#include "level/game_manager.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rendering/camera.h"
#include "weapon/bullet_script.h"
#include "weapon/pool_manager.h"

namespace rc::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Level {
    const char* scene;
    const char* replay;  ///< Relative to the content folder.
};

const Level levels[] = {
    {"Level1", "replays/Level1.replay"},
    {"Level2", "replays/Level2.replay"},
    {"Level4", "replays/Level4.replay"},
    {"Level5", "replays/Level5.replay"},
};

// After the last input the last projectile still flies, and the win has to be counted.
constexpr double settleSeconds = 3;

// The executable's headless start: 2026-01-01 12:00 local.
DateTime headlessMoment() {
    constexpr std::int64_t days = 739'616;
    return {(days * 86'400 + 12 * 3'600) * DateTime::ticksPerSecond};
}

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

long peakRssKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long rssKib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One run over the real content folder, made as the executable makes a headless one: an
// in-memory store, seed 1, silence, a wall clock that moves with the frames, and the replay
// handed over before the input system looks at its events.
class Run {
public:
    explicit Run(std::vector<ReplayEvent> replay = {})
        : content_(std::make_shared<ContentLibrary>(RC_CONTENT_DIR)) {
        log::setSink([](log::Level, std::string_view) {});
        Registry::resetAllStatics();
        Random::seed(1);
        WallClockControl::set(headlessMoment());
        installSaveStore(std::make_unique<SqliteSaveStore>(":memory:"));
        EngineSystemsOptions options;
        if (!replay.empty())
            options.replay = [this, replay](World& world) -> std::unique_ptr<WorldSystem> {
                return std::make_unique<ReplayPlayer>(world, replay, [this](const ReplayEvent& e) {
                    systems_->input().inject(e.input);
                });
            };
        systems_ = std::make_unique<EngineSystems>(content_, std::move(options));
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        systems_.reset();
        installSaveStore(nullptr);
        WallClockControl::set(std::nullopt);
        Registry::resetAllStatics();
        log::setSink({});
    }

    World& world() { return systems_->world(); }
    b2World& physics() { return systems_->physics().world(); }

    bool load(const std::string& scene) {
        const int index = content_->scenes().indexOf(scene);
        if (index < 0 || !content_->sceneFileExists(index)) return false;
        auto staged = content_->buildScene(index);
        if (!staged) return false;
        world().stageScene(std::move(*staged));
        world().switchScene();
        return true;
    }

    void frame(float dt = FrameClock::headlessStep) {
        world().frame(dt);
        WallClockControl::advance(dt);
    }

private:
    std::shared_ptr<ContentLibrary> content_;
    std::unique_ptr<EngineSystems> systems_;
};

// The level's replay; empty with `problem` set when there is none.
std::vector<ReplayEvent> replayOf(const Level& level, std::string& problem) {
    const fs::path file = fs::path(RC_CONTENT_DIR) / level.replay;
    if (!fs::exists(file)) {
        problem = std::string("no replay ") + level.replay;
        return {};
    }
    ReplayScript script = readReplayFile(file);
    if (script.error) problem = script.error->text(level.replay);
    if (problem.empty() && script.events.empty()) problem = std::string(level.replay) + " is empty";
    return script.events;
}

struct Outcome {
    double seconds = 0;  ///< Wall time of the frames, loading left out.
    long rssGrowthKib = 0;
    bool won = false;
};

// Plays the level to the end of its replay and `frames` in all; nothing when it cannot be
// loaded.
std::optional<Outcome> playThrough(const Level& level, const std::vector<ReplayEvent>& replay,
                                   long frames) {
    const long before = rssKib();
    Run run(replay);
    if (!run.load(level.scene)) return std::nullopt;
    const auto start = Clock::now();
    for (long i = 0; i < frames; ++i) run.frame();
    const double took = secondsSince(start);
    const bool won = GameManager::instance && GameManager::instance->StickManCount == 0;
    return Outcome{took, rssKib() - before, won};
}

void level(benchmark::State& state) {
    const Level& level = levels[state.range(0)];
    state.SetLabel(level.scene);
    std::string problem;
    const auto replay = replayOf(level, problem);
    if (!problem.empty()) return state.SkipWithError(problem.c_str());
    const long frames = replay.back().frame + std::lround(settleSeconds / FrameClock::headlessStep);
    // The first run of the process fills the caches (clips, controllers) every later run finds.
    const auto first = playThrough(level, replay, frames);
    if (!first)
        return state.SkipWithError((std::string(level.scene) + " cannot be loaded").c_str());
    double wall = 0;
    long growth = 0;
    for (auto _ : state) {
        const auto outcome = playThrough(level, replay, frames);
        if (!outcome || !outcome->won) {
            state.SkipWithError((std::string(level.scene) + " was not won").c_str());
            break;
        }
        state.SetIterationTime(outcome->seconds);
        wall += outcome->seconds;
        growth = std::max(growth, outcome->rssGrowthKib);
    }
    const double simulated =
        static_cast<double>(state.iterations() * frames) * FrameClock::headlessStep;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["peak_rss_kib"] = static_cast<double>(peakRssKib());
    state.counters["rss_growth_kib"] = static_cast<double>(growth);
    state.counters["first_run_rss_growth_kib"] = static_cast<double>(first->rssGrowthKib);
}

BENCHMARK(level)
    ->DenseRange(0, std::size(levels) - 1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// --- A hundred projectiles in flight ---

constexpr int projectiles = 100;
constexpr float projectileRadius = 0.12f;
// Every effect pool makes all its copies before it reuses one, and that takes a while.
constexpr int warmUpFrames = 1500;

// The level whose world holds the most bodies once it is running.
std::string heaviestLevel() {
    std::string heaviest;
    int most = -1;
    for (const Level& level : levels) {
        Run run;
        if (!run.load(level.scene)) continue;
        run.frame();
        if (run.physics().GetBodyCount() <= most) continue;
        most = run.physics().GetBodyCount();
        heaviest = level.scene;
    }
    return heaviest;
}

bool clear(b2World& world, Vector2 at) {
    constexpr float margin = 2 * projectileRadius;
    const b2Vec2 around[] = {{at.x, at.y},
                             {at.x - margin, at.y},
                             {at.x + margin, at.y},
                             {at.x, at.y - margin},
                             {at.x, at.y + margin}};
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            // Triggers (the aiming area over the whole field, the message zones) stop nothing.
            if (f->IsSensor()) continue;
            for (const b2Vec2& p : around)
                if (f->TestPoint(p)) return false;
        }
    }
    return true;
}

// Spots of the camera's view that no collider covers, spread evenly over it, so that no
// projectile starts inside a wall or an enemy.
std::vector<Vector2> freeSpots(b2World& world) {
    const Camera* camera = Camera::main();
    const float halfHeight = camera ? camera->orthographicSize : 5;
    const float halfWidth = halfHeight * 16 / 9;
    const Vector3 centre = camera ? camera->transform().position() : Vector3(0);
    constexpr float pitch = 0.4f;
    std::vector<Vector2> free;
    for (float y = -halfHeight + pitch; y < halfHeight; y += pitch)
        for (float x = -halfWidth + pitch; x < halfWidth; x += pitch)
            if (const Vector2 at(centre.x + x, centre.y + y); clear(world, at)) free.push_back(at);
    std::vector<Vector2> spots;
    const double every = static_cast<double>(free.size()) / projectiles;
    for (int i = 0; i < projectiles && every >= 1; ++i)
        spots.push_back(free[static_cast<std::size_t>(i * every)]);
    return spots;
}

// One projectile of the pool and where it is fired from, in our world and in the bare one.
struct Shot {
    Ref<GameObject> projectile;
    Vector2 from;
    float degrees;
    b2Body* bare = nullptr;
};

// Takes the projectiles from the level's own pool, one for each free spot, in directions a
// golden angle apart; they fly for as long as the benchmark runs.
std::vector<Shot> takeProjectiles(b2World& world) {
    PoolManager* pool = PoolManager::findContaining("LaserPool");
    if (!pool) return {};
    std::vector<Shot> shots;
    for (const Vector2 spot : freeSpots(world)) {
        GameObject* projectile = pool->GetPoolObject();
        if (!projectile) break;
        if (auto* bullet = projectile->getComponent<BulletScript>()) bullet->deactivateTime = 1e9f;
        shots.push_back({projectile, spot, 137.5f * static_cast<float>(shots.size())});
    }
    return shots;
}

void fire(const Shot& shot, Transform& firePoint) {
    shot.projectile->setActive(true);
    firePoint.setPosition({shot.from.x, shot.from.y, 0});
    firePoint.setEulerAngles({0, 0, shot.degrees});
    BulletScript::launch(*shot.projectile, firePoint);
}

// The bare copy of a projectile starts its flight again where and as fast as ours does.
void fireBare(const Shot& shot) {
    const auto* body = shot.projectile->getComponent<Rigidbody2D>();
    if (!shot.bare || !body) return;
    const Vector2 v = body->velocity();
    shot.bare->SetTransform({shot.from.x, shot.from.y}, shot.degrees * b2_pi / 180);
    shot.bare->SetLinearVelocity({v.x, v.y});
    shot.bare->SetAngularVelocity(0);
}

// Projectiles that ended on something (an enemy, mud, the player) fly again in both worlds,
// so that a hundred are always in the air. Returns how many did.
int refire(const std::vector<Shot>& shots, Transform& firePoint) {
    int fired = 0;
    for (const Shot& shot : shots) {
        if (!shot.projectile || shot.projectile->activeSelf()) continue;
        fire(shot, firePoint);
        fireBare(shot);
        ++fired;
    }
    return fired;
}

void pairBareBodies(std::vector<Shot>& shots, b2World& bare) {
    for (Shot& shot : shots) {
        const auto* body = shot.projectile->getComponent<Rigidbody2D>();
        for (b2Body* b = bare.GetBodyList(); b && !shot.bare; b = b->GetNext())
            if (b->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(body)) shot.bare = b;
    }
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void projectilesInFlight(benchmark::State& state) {
    const std::string scene = heaviestLevel();
    state.SetLabel(scene);
    Run run;
    if (scene.empty() || !run.load(scene)) return state.SkipWithError("no level can be loaded");
    run.frame();  // starts: the gun, the pools, the enemy count
    // The countdown must not end the level while it is measured.
    if (GameManager::instance) GameManager::instance->stopTimer = true;
    auto shots = takeProjectiles(run.physics());
    if (shots.size() < projectiles) return state.SkipWithError("too few free spots or projectiles");
    Transform& firePoint = GameObject::create("Bench Fire Point")->transform();
    for (const Shot& shot : shots) fire(shot, firePoint);
    // A frame of one fixed step, so that both worlds step once.
    constexpr float step = FrameClock::fixedStep;
    run.frame(step);  // the launches reach the bodies
    auto bare = bareCopy(run.physics());
    pairBareBodies(shots, *bare);
    // Warm up: contact arrays, Box2D's pools and the effect pools full grown.
    for (int i = 0; i < warmUpFrames; ++i) {
        run.frame(step);
        bare->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
        refire(shots, firePoint);
    }
    std::vector<double> ours, alone;
    ours.reserve(static_cast<std::size_t>(state.max_iterations));
    alone.reserve(static_cast<std::size_t>(state.max_iterations));
    long allocated = 0, refired = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        auto start = Clock::now();
        run.frame(step);
        ours.push_back(secondsSince(start));
        allocated += allocations.load() - before;
        start = Clock::now();
        bare->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
        alone.push_back(secondsSince(start));
        state.PauseTiming();
        refired += refire(shots, firePoint);
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(ours.size());
    state.counters["bodies"] = run.physics().GetBodyCount();
    state.counters["ratio_median"] = percentile(ours, 0.5) / percentile(alone, 0.5);
    state.counters["ratio_p99"] = percentile(ours, 0.99) / percentile(alone, 0.99);
    state.counters["ours_median_us"] = percentile(ours, 0.5) * 1e6;
    state.counters["bare_median_us"] = percentile(alone, 0.5) * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    state.counters["refired_per_frame"] = static_cast<double>(refired) / frames;
}

BENCHMARK(projectilesInFlight)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rc::bench

BENCHMARK_MAIN();
