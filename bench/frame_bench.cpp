// The cost of one frame of the engine's loop, and its heap allocations once warm.

#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "tests/kit/test_world.h"

namespace rc::bench {
namespace {

class Idle : public Behaviour {
public:
    int frames = 0;
    void update() override { ++frames; }
    void Later() { ++frames; }
};

// The string "Later" given here is the name that makePending passes to invoke, so the two must
// stay equal.
const bool registered =
    registerClass<Idle>("Idle", [](ClassBuilder<Idle>& c) { c.operation("Later", &Idle::Later); });

void makeIdle(int count) {
    for (int i = 0; i < count; ++i) GameObject::create("idle")->addComponent<Idle>();
}

// One owner holds the whole queue. With count 1000 the delays run from 1000000 to 1000999, which
// float still represents exactly, so no two calls share a delay.
void makePending(int count) {
    auto* owner = GameObject::create("owner")->addComponent<Idle>();
    for (int i = 0; i < count; ++i) owner->invoke("Later", 1e6f + static_cast<float>(i));
}

struct Scene {
    const char* name;
    void (*build)(int);
    int count;
};

// The benchmark's argument indexes this table, so a new row also needs a wider DenseRange at the
// registration below.
const Scene scenes[] = {
    {"idle_behaviours", makeIdle, 1000},
    {"pending_delayed_calls", makePending, 1000},
};

void frame(benchmark::State& state) {
    const Scene& scene = scenes[state.range(0)];
    state.SetLabel(scene.name);
    test::TestWorld world;
    scene.build(scene.count);
    world.step(120);  // warm up: starts done, lists grown
    // Read after the warm-up, so that building the scene and the first 120 frames stay out of the
    // average.
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}

BENCHMARK(frame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rc::bench

BENCHMARK_MAIN();
