#include <gtest/gtest.h>

#include "engine/world_system.h"
#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Calls = std::vector<std::string>;

// Notes the engine's own phases among the behaviours' calls.
class PhaseRecorder : public WorldSystem {
public:
    void beginFrame() override { probeLog().push_back("input"); }
    void fixedStep(float) override { probeLog().push_back("physics"); }
    void afterUpdate() override { probeLog().push_back("systems"); }
    void draw() override { probeLog().push_back("draw"); }
};

// In frame 2 it asks for a call, a routine, a destruction and a scene change.
class Phases : public Behaviour {
public:
    void start() override { probeLog().push_back("start"); }
    void fixedUpdate() override { probeLog().push_back("fixed"); }
    void update() override {
        probeLog().push_back("update");
        if (Time::frameCount() != 2) return;
        invoke("Delayed", 0);
        startRoutine(Steps());
        GameObject::destroy(GameObject::find("Victim"));
        SceneManager::loadScene("Second");
    }
    void lateUpdate() override { probeLog().push_back("late"); }
    void onApplicationFocus(bool) override { probeLog().push_back("focus"); }
    void Delayed() { probeLog().push_back("delayed"); }
    Routine Steps() {
        co_await NextFrame{};
        probeLog().push_back("routine");
        co_await EndOfFrame{};
        probeLog().push_back("end of frame");
    }
};

const bool registered = registerClass<Phases>(
    "Phases", [](ClassBuilder<Phases>& c) { c.operation("Delayed", &Phases::Delayed); });

TEST(FrameOrder, EveryPhaseRunsInItsPlace) {
    TestWorld t(RC_SOURCE_DIR "/tests/engine/fixtures/content");
    PhaseRecorder recorder;
    t.world().addSystem(recorder);
    auto* keeper = GameObject::create("Keeper");
    GameObject::dontDestroyOnLoad(keeper);
    keeper->addComponent<Phases>();
    GameObject::create("Victim")->addComponent<Probe>()->label = "victim";
    probeLog().clear();
    t.step();
    t.focusLost();
    t.step();
    t.step();
    t.world().removeSystem(recorder);
    Calls seen;
    for (const auto& c : probeLog()) {
        const bool other = c.starts_with("victim.") || c.starts_with("second.");
        const bool structural = c.ends_with("awake") || c.ends_with("enable") ||
                                c.ends_with("destroy") || c.ends_with("disable");
        if (!other || structural) seen.push_back(c);
    }
    EXPECT_EQ(seen,
              (Calls{// Frame 1 (1/60 s: no physics step is due yet).
                     "input", "start", "update", "late", "systems", "draw",
                     // Frame 2: focus first, then the first fixed update and physics step; requests
                     // made in the update.
                     "input", "focus", "fixed", "physics", "update", "late", "systems", "draw",
                     // The destruction, then the scene change, at the end of the frame.
                     "victim.disable", "victim.destroy", "second.awake", "second.enable",
                     // Frame 3: the delayed call and the routine run after the updates.
                     "input", "fixed", "physics", "update", "delayed", "routine", "late", "systems",
                     "draw", "end of frame"}));
}

}  // namespace
}  // namespace rc::test
