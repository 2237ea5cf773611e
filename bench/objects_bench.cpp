// The level objects' galleries with everything in them set off at once: one frame of the World
// (behaviours, effects, animation and physics) against Box2D stepping copies of the same bodies
// alone, and the allocations a frame makes once the blasts and their effects are under way.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/bare_world.h"
#include "engine/physics/physics_system.h"
#include "level/game_manager.h"
#include "objects/bomber.h"
#include "objects/break_cover.h"
#include "objects/cutter.h"
#include "objects/explosive.h"
#include "objects/explosive1.h"
#include "objects/parent_bomb.h"
#include "objects/parent_explosive.h"
#include "objects/short_circuit_blast.h"
#include "objects/stick_man_obstacle.h"
#include "tests/kit/test_world.h"

namespace rc::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The scene comes to rest before the blasts. Allocations count once the blasts (and the bomb
// that the bomber drops, two seconds later), the effects and the level's completion that the
// last kill brings (its celebration and its panel counting the coins up) have run their course.
constexpr int settleFrames = 30;
constexpr int warmUpFrames = 500;
constexpr int measuredFrames = 1000;
// Every so many frames a fresh copy of our world as it is then is stepped twice, the second
// step timed: Box2D alone on the same bodies in the same motion, which the copy taken at rest
// cannot show once the blasts have set ours moving.
constexpr int twinEvery = 20;

// What a shot or a control does to each object: the requests the objects act on.
void setOffAll() {
    for (auto* barrel : findObjectsOfType<Explosive>()) barrel->Explode();
    for (auto* barrel : findObjectsOfType<Explosive1>()) barrel->Explode();
    for (auto* pair : findObjectsOfType<ParentExplosive>()) pair->Explode();
    for (auto* trap : findObjectsOfType<ShortCircuitBlast>()) trap->CutCircuitShort();
    for (auto* bomb : findObjectsOfType<ParentBomb>()) bomb->starttime = true;
    for (auto* bomber : findObjectsOfType<Bomber>()) bomber->shoot = true;
    for (auto* blade : findObjectsOfType<Cutter>()) blade->Charge = true;
    for (auto* cover : findObjectsOfType<BreakCover>()) cover->BreakCovers = true;
    for (auto* heavy : findObjectsOfType<StickManObstacle>()) heavy->throw_Left = true;
    // The shelves and planks that shots break.
    for (GameObject* wood : GameObject::findGameObjectsWithTag("Wood")) GameObject::destroy(wood);
}

struct Gallery {
    const char* name;
    const char* file;  ///< Relative to the content folder.
};

const Gallery galleries[] = {
    {"explosives", "/demo/explosives.json"},
    {"obstacles_and_captives", "/demo/obstacles_and_captives.json"},
};

std::string text(const std::string& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// One run: a fresh gallery at rest, copied into the bare world, then everything set off and
// both worlds stepped side by side through the blasts and after. The bare copy is taken at
// rest and never hears of the blasts, so its bodies sleep on while ours fly: the awake
// counts say how far apart the two worlds' work is, frame by frame.
struct Sample {
    std::vector<double> ours, alone;
    /// The frames from the set-off until the bodies it woke have settled.
    std::vector<double> oursWindow, aloneWindow;
    /// The copies' timed steps.
    std::vector<double> twin;
    long awakeBodyFramesOurs = 0, awakeBodyFramesAlone = 0;
    long allocatedAfterWarmUp = 0;
    int bodies = 0;
};

int awakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->IsAwake() && b->GetType() != b2_staticBody) ++awake;
    return awake;
}

// One run's frames.
struct RunFrames {
    std::vector<double> ours, alone;
    std::vector<int> awakeOurs;
};

// The window ends with the last frame in which more of our bodies were awake than at the end.
void add(Sample& sample, const RunFrames& run) {
    sample.ours.insert(sample.ours.end(), run.ours.begin(), run.ours.end());
    sample.alone.insert(sample.alone.end(), run.alone.begin(), run.alone.end());
    std::size_t window = run.awakeOurs.size();
    while (window > 0 && run.awakeOurs[window - 1] <= run.awakeOurs.back()) --window;
    sample.oursWindow.insert(sample.oursWindow.end(), run.ours.begin(), run.ours.begin() + window);
    sample.aloneWindow.insert(sample.aloneWindow.end(), run.alone.begin(),
                              run.alone.begin() + window);
}

double twinStep(b2World& ours) {
    auto twin = bareCopy(ours);
    constexpr float step = FrameClock::fixedStep;
    twin->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
    const auto start = Clock::now();
    twin->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
    return secondsSince(start);
}

void runOnce(const Gallery& gallery, Sample& sample) {
    test::TestWorld world;
    world.loadSceneText(text(std::string(RC_CONTENT_DIR) + gallery.file), gallery.name);
    constexpr float step = FrameClock::fixedStep;
    for (int i = 0; i < settleFrames; ++i) world.world().frame(step);
    // The countdown must not end the level while it is measured.
    if (GameManager::instance) GameManager::instance->stopTimer = true;
    auto bare = bareCopy(world.physics().world());
    sample.bodies = std::max(sample.bodies, bare->GetBodyCount());
    setOffAll();
    RunFrames run;
    run.ours.reserve(measuredFrames);
    run.alone.reserve(measuredFrames);
    run.awakeOurs.reserve(measuredFrames);
    for (int frame = 0; frame < measuredFrames; ++frame) {
        const long before = allocations.load();
        auto start = Clock::now();
        world.world().frame(step);
        run.ours.push_back(secondsSince(start));
        if (frame >= warmUpFrames) sample.allocatedAfterWarmUp += allocations.load() - before;
        start = Clock::now();
        bare->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
        run.alone.push_back(secondsSince(start));
        run.awakeOurs.push_back(awakeBodies(world.physics().world()));
        sample.awakeBodyFramesOurs += run.awakeOurs.back();
        sample.awakeBodyFramesAlone += awakeBodies(*bare);
        if (frame % twinEvery == 0) sample.twin.push_back(twinStep(world.physics().world()));
    }
    add(sample, run);
}

void everythingSetOff(benchmark::State& state) {
    const Gallery& gallery = galleries[state.range(0)];
    state.SetLabel(gallery.name);
    Sample sample;
    for (auto _ : state) runOnce(gallery, sample);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["bodies"] = sample.bodies;
    state.counters["ratio_median"] = percentile(sample.ours, 0.5) / percentile(sample.alone, 0.5);
    state.counters["ratio_p99"] = percentile(sample.ours, 0.99) / percentile(sample.alone, 0.99);
    state.counters["ours_median_us"] = percentile(sample.ours, 0.5) * 1e6;
    state.counters["bare_median_us"] = percentile(sample.alone, 0.5) * 1e6;
    state.counters["ours_max_us"] = percentile(sample.ours, 1) * 1e6;
    if (!sample.oursWindow.empty()) {
        state.counters["window_ratio_median"] =
            percentile(sample.oursWindow, 0.5) / percentile(sample.aloneWindow, 0.5);
        state.counters["window_ratio_p99"] =
            percentile(sample.oursWindow, 0.99) / percentile(sample.aloneWindow, 0.99);
        state.counters["window_ours_median_us"] = percentile(sample.oursWindow, 0.5) * 1e6;
    }
    state.counters["twin_median_us"] = percentile(sample.twin, 0.5) * 1e6;
    state.counters["ratio_to_twin_median"] =
        percentile(sample.ours, 0.5) / percentile(sample.twin, 0.5);
    const auto frames = static_cast<double>(sample.ours.size());
    state.counters["window_frames"] = static_cast<double>(sample.oursWindow.size()) / runs;
    state.counters["awake_bodies_ours"] = static_cast<double>(sample.awakeBodyFramesOurs) / frames;
    state.counters["awake_bodies_bare"] = static_cast<double>(sample.awakeBodyFramesAlone) / frames;
    state.counters["allocs_per_frame"] =
        static_cast<double>(sample.allocatedAfterWarmUp) / (runs * (measuredFrames - warmUpFrames));
}

BENCHMARK(everythingSetOff)
    ->DenseRange(0, std::size(galleries) - 1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rc::bench

BENCHMARK_MAIN();
