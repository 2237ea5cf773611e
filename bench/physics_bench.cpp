// The cost of physics through the World against Box2D stepping the same bodies alone, in the
// same run: 300 fast projectiles bouncing among 100 static and 50 dynamic bodies, with 100
// behaviours reacting to contacts. Each frame is one fixed step (0.02 s).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/physics.h"
#include "tests/kit/test_world.h"

namespace rc::bench {
namespace {

// A touch that begins and ends adds two to hits, one on enter and one on exit. Reading a contact
// point makes the callback use the collision's data, and the count check keeps it from asking for
// a point when there is none.
class Reactor : public Behaviour {
public:
    int hits = 0;
    float lastY = 0;
    void onCollisionEnter2D(const Collision2D& c) override {
        ++hits;
        if (c.contactCount > 0) lastY = c.getContact(0).point.y;
    }
    void onCollisionExit2D(const Collision2D&) override { ++hits; }
};

const bool registered = registerClass<Reactor>("Reactor", [](ClassBuilder<Reactor>&) {});

enum class Kind { Wall, Block, Crate, Shot };

struct Piece {
    Kind kind;
    Vector2 position;
    Vector2 size;  ///< box size, or (diameter, diameter) for shots
    Vector2 velocity;
    bool reacts;
};

constexpr float arena = 40;
// The four walls count among the statics, which leaves 96 blocks. Reactors are split in half: the
// first 50 blocks and, as there are just 50 crates, every crate.
constexpr int statics = 100, crates = 50, shots = 300, reactors = 100;

// One table for both worlds, so that they hold the same bodies.
std::vector<Piece> stressScene() {
    // The fixed seed gives the shots the same places and velocities on each run with the same
    // standard library, so results can be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Piece> pieces;
    const float h = arena / 2;
    pieces.push_back({Kind::Wall, {0, -h}, {arena, 1}, {}, false});
    pieces.push_back({Kind::Wall, {0, h}, {arena, 1}, {}, false});
    pieces.push_back({Kind::Wall, {-h, 0}, {1, arena}, {}, false});
    pieces.push_back({Kind::Wall, {h, 0}, {1, arena}, {}, false});
    for (int i = 0; i < statics - 4; ++i) {
        // Ten columns, with integer division choosing the row: i = 37 is column 7, row 3, at (8.5,
        // -5.5).
        const Vector2 at(-16 + 3.5f * static_cast<float>(i % 10),
                         -16 + 3.5f * static_cast<float>(i / 10));
        pieces.push_back({Kind::Block, at, {0.6f, 0.6f}, {}, i < reactors / 2});
    }
    for (int i = 0; i < crates; ++i) {
        // Crate rows are 7 apart, twice the block spacing, and start between two block rows: -14.3
        // lies 1.7 above the row at -16 and 1.8 below the one at -12.5. Half a crate and half a
        // block take 0.7, so no crate starts inside a block.
        const Vector2 at(-15 + 3.5f * static_cast<float>(i % 10),
                         -14.3f + 7 * static_cast<float>(i / 10));
        pieces.push_back({Kind::Crate, at, {0.8f, 0.8f}, {}, i < reactors / 2});
    }
    for (int i = 0; i < shots; ++i) {
        const Vector2 at(-18 + 36 * unit(random), -18 + 36 * unit(random));
        const float angle = 2 * b2_pi * unit(random);
        // Speeds from 30 to 60 carry a shot 0.6 to 1.2 units in a step of 0.02 s, several times
        // its 0.2 diameter. That is why both worlds mark shots as bullets.
        const float speed = 30 + 30 * unit(random);
        pieces.push_back({Kind::Shot,
                          at,
                          {0.2f, 0.2f},
                          speed * Vector2(std::cos(angle), std::sin(angle)),
                          false});
    }
    return pieces;
}

// The name "piece" plus the index is how launch finds the object again, so index must be the
// piece's place in the table. The rigidbody entries end in a comma because a collider always
// follows them, while the Reactor entry brings its own leading comma.
std::string json(const Piece& p, int index) {
    const std::string at =
        "[" + std::to_string(p.position.x) + ", " + std::to_string(p.position.y) + "]";
    const std::string size = "[" + std::to_string(p.size.x) + ", " + std::to_string(p.size.y) + "]";
    std::string components;
    if (p.kind == Kind::Crate)
        components += R"({"class": "Rigidbody2D", "fields": {"gravityScale": 0}},)";
    // Radius and mass are written out here, whereas bareWorld derives its radius from the piece's
    // size and repeats the 0.05 mass. Change them together, or the two worlds no longer hold the
    // same shots.
    if (p.kind == Kind::Shot)
        components += R"({"class": "Rigidbody2D",
                "fields": {"gravityScale": 0, "mass": 0.05, "bullet": true}},
            {"class": "CircleCollider2D",
                "fields": {"radius": 0.1, "material": {"ref": "bouncy"}}})";
    else
        components += R"({"class": "BoxCollider2D", "fields": {"size": )" + size +
                      R"(, "material": {"ref": "bouncy"}}})";
    if (p.reacts) components += R"(, {"class": "Reactor"})";
    return R"({"name": "piece)" + std::to_string(index) + R"(", "position": )" + at +
           R"(, "components": [)" + components + "]}";
}

std::string sceneJson(const std::vector<Piece>& pieces) {
    std::string text = R"({"objects": [{"name": "Materials", "components": [
        {"class": "PhysicsMaterial2D", "id": "bouncy",
         "fields": {"friction": 0, "bounciness": 1}}]})";
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text += ",\n" + json(pieces[i], static_cast<int>(i));
    return text + "]}";
}

// The scene text carries no velocities, so this has to run after loading and before the first
// frame. The bare world gets the same values through its body definitions.
void launch(test::TestWorld& world, const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].kind == Kind::Shot)
            world.object("piece" + std::to_string(i))
                ->getComponent<Rigidbody2D>()
                ->setVelocity(pieces[i].velocity);
}

// The same bodies in a Box2D world of their own, as our engine builds them.
std::unique_ptr<b2World> bareWorld(const std::vector<Piece>& pieces) {
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    for (const auto& p : pieces) {
        b2BodyDef def;
        def.position = {p.position.x, p.position.y};
        def.type = p.kind == Kind::Crate || p.kind == Kind::Shot ? b2_dynamicBody : b2_staticBody;
        // Cancels the world's gravity for this body, matching the gravityScale of 0 in the scene
        // text.
        def.gravityScale = 0;
        def.bullet = p.kind == Kind::Shot;
        def.linearVelocity = {p.velocity.x, p.velocity.y};
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        b2CircleShape circle;
        // SetAsBox takes half extents. Both shapes are filled in but one is used, and
        // CreateFixture clones it, so these locals may go out of scope.
        box.SetAsBox(p.size.x / 2, p.size.y / 2);
        circle.m_radius = p.size.x / 2;
        b2FixtureDef fixture;
        fixture.shape = p.kind == Kind::Shot ? static_cast<b2Shape*>(&circle) : &box;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 1;
        body->CreateFixture(&fixture);
        if (p.kind == Kind::Shot) {
            b2MassData mass;
            body->GetMassData(&mass);
            // Inertia is scaled by new mass over old, and must be scaled before the mass is
            // overwritten, or the ratio would be 1. At density 1 a shot of radius 0.1 has a mass
            // of about 0.0314, so the factor is about 1.59.
            mass.I *= 0.05f / mass.mass;
            mass.mass = 0.05f;
            body->SetMassData(&mass);
        }
    }
    return world;
}

// Sorts its own copy, leaving the caller's samples in frame order. The index is rounded down: for
// 3000 values the median is element 1499 and p99 element 2969. There must be at least one value,
// as size() - 1 wraps around on an empty vector.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void stress(benchmark::State& state) {
    const auto pieces = stressScene();
    test::TestWorld world;
    world.loadSceneText(sceneJson(pieces));
    launch(world, pieces);
    auto bare = bareWorld(pieces);
    constexpr float step = FrameClock::fixedStep;
    // Warm up: starts done, contact arrays and Box2D's pools grown.
    for (int i = 0; i < 200; ++i) {
        world.world().frame(step);
        bare->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
    }
    // Sums over the reactors in the scene. It is called before and after the measured loop, so the
    // search costs no measured frame, and the difference leaves out the warm-up's hits.
    const auto reactorHits = [] {
        long hits = 0;
        for (auto* r : findObjectsOfType<Reactor>()) hits += r->hits;
        return hits;
    };
    const long hitsBefore = reactorHits();
    std::vector<double> ours, alone;
    // Room for every iteration up front, so that storing samples never reallocates during the
    // loop.
    ours.reserve(static_cast<std::size_t>(state.max_iterations));
    alone.reserve(static_cast<std::size_t>(state.max_iterations));
    long allocated = 0;
    for (auto _ : state) {
        // The allocation counter is read around our frame alone, before either sample is stored
        // and before the bare step, so neither Box2D's own allocations in the bare world nor the
        // bookkeeping count. Stepping both worlds in the same iteration exposes them to much the
        // same machine load.
        const long before = allocations.load();
        auto start = Clock::now();
        world.world().frame(step);
        const double took = seconds(start);
        allocated += allocations.load() - before;
        ours.push_back(took);
        start = Clock::now();
        bare->Step(step, PhysicsSystem::velocityIterations, PhysicsSystem::positionIterations);
        alone.push_back(seconds(start));
    }
    const auto frames = static_cast<double>(ours.size());
    double total = 0;
    for (double t : ours) total += t;
    // A ratio of two medians, not the median of per-frame ratios.
    state.counters["ratio_median"] = percentile(ours, 0.5) / percentile(alone, 0.5);
    state.counters["ratio_p99"] = percentile(ours, 0.99) / percentile(alone, 0.99);
    state.counters["ours_median_us"] = percentile(ours, 0.5) * 1e6;
    state.counters["bare_median_us"] = percentile(alone, 0.5) * 1e6;
    // Simulated time over the wall time of our frames, without the bare steps: 3000 frames of 0.02
    // s are 60 simulated seconds.
    state.counters["sim_s_per_wall_s"] = frames * step / total;
    state.counters["reactor_events_per_frame"] =
        static_cast<double>(reactorHits() - hitsBefore) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}

// The time the library itself reports spans both worlds' steps, so the cost of either one has to
// be read from the counters.
BENCHMARK(stress)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rc::bench

BENCHMARK_MAIN();
