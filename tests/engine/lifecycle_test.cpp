/*
 * Fixes the order and timing of the callbacks a behaviour gets from waking to destruction. Probe
 * behaviours write each callback to a shared log as "label.callback"; the tests load a scene, step
 * frames and compare the log, which they clear before the stretch they measure. probeCalls picks
 * out the named callbacks where the others don't matter.
 */
#include <gtest/gtest.h>

#include "tests/kit/fixture.h"
#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Calls = std::vector<std::string>;

// Object A carries probe a, and its child B carries probe b.
const std::string twoProbes = fixtureScene("engine/parent_and_child_probes");

TEST(Lifecycle, SceneLoadWakesParentsFirstAndStartsBeforeTheFirstUpdate) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    // Waking and enabling go object by object, and loading does both without waiting for a step.
    EXPECT_EQ(probeLog(), (Calls{"a.awake", "a.enable", "b.awake", "b.enable"}));
    probeLog().clear();
    t.step();
    // Each phase finishes for both probes before the next begins, so a start can rely on the other
    // object being awake but not yet updated.
    EXPECT_EQ(probeCalls({"start", "update", "late"}),
              (Calls{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAtOnceAndReactivationDoesNotWakeAgain) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    t.step();
    probeLog().clear();
    t.object("A")->setActive(false);
    // No step comes between, so the callbacks run inside setActive. B goes quiet because its
    // parent did.
    EXPECT_EQ(probeLog(), (Calls{"a.disable", "b.disable"}));
    probeLog().clear();
    t.step();
    EXPECT_TRUE(probeLog().empty()) << "inactive behaviours get no updates";
    t.object("A")->setActive(true);
    t.step();
    // There is no start here: it ran in the first frame and does not run again.
    EXPECT_EQ(probeCalls({"awake", "enable", "start", "update"}),
              (Calls{"a.enable", "b.enable", "a.update", "b.update"}));
}

TEST(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrame) {
    TestWorld t;
    t.loadSceneText(fixtureScene("engine/probe", patchAt("objects/A/tag", "Enemy")));
    t.step();
    GameObject* a = t.object("A");
    // `a` is a plain pointer and must not be followed after the next step; the Ref is what can
    // tell that the object is gone.
    const Ref<GameObject> ref(a);
    GameObject::destroy(a);
    EXPECT_EQ(GameObject::findWithTag("Enemy"), a) << "still found until the frame ends";
    EXPECT_TRUE(ref);
    probeLog().clear();
    t.step();
    // An object marked for destruction still gets its update and late update in that frame.
    EXPECT_EQ(probeCalls({"update", "late", "disable", "destroy"}),
              (Calls{"a.update", "a.late", "a.disable", "a.destroy"}));
    EXPECT_FALSE(ref) << "a reference to a destroyed object answers gone";
    EXPECT_EQ(GameObject::findWithTag("Enemy"), nullptr);
}

TEST(Lifecycle, FindingByClassFollowsWakingAndDestruction) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    t.step();
    EXPECT_EQ(findObjectsOfType<Probe>().size(), 2u);
    GameObject* c = GameObject::create("C");
    auto* late = c->addComponent<Probe>();
    EXPECT_EQ(findObjectsOfType<Probe>().back(), late) << "a woken behaviour is found at once";
    GameObject::destroy(t.object("A"));
    t.step();
    // Destroying A took its child B along, so C's probe is the one left.
    EXPECT_EQ(findObjectsOfType<Probe>(), std::vector<Probe*>{late});
    c->setActive(false);
    EXPECT_EQ(findObjectOfType<Probe>(), nullptr) << "inactive objects are not found";
}

TEST(Lifecycle, DelayedDestructionCountsScaledTime) {
    TestWorld t;
    GameObject* a = GameObject::create("A");
    GameObject::destroy(a, 0.5f);
    t.stepSeconds(0.45);
    EXPECT_NE(t.object("A"), nullptr);
    t.setTimeScale(0);
    t.stepSeconds(2);
    EXPECT_NE(t.object("A"), nullptr) << "time scale 0 holds the delay";
    t.setTimeScale(1);
    // 0.45 s had passed before the pause and the 2 s at scale 0 add nothing; 0.45 + 0.1 = 0.55 s
    // passes the 0.5 s delay.
    t.stepSeconds(0.1);
    EXPECT_EQ(t.object("A"), nullptr);
}

TEST(Lifecycle, ObjectsMadeDuringAFrameStartInTheNextOne) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    t.step();
    probeLog().clear();
    auto* made = GameObject::create("C")->addComponent<Probe>();
    made->label = "c";
    // addComponent wakes and enables the probe before the label is assigned, so nothing stands
    // before the dot.
    EXPECT_EQ(probeLog(), (Calls{".awake", ".enable"})) << "created and enabled run at once";
    probeLog().clear();
    t.step();
    EXPECT_EQ(probeCalls({"start", "update"}),
              (Calls{"c.start", "a.update", "b.update", "c.update"}));
}

TEST(Lifecycle, DisabledBehaviourWaitsForItsStartUntilEnabled) {
    TestWorld t;
    t.loadSceneText(
        fixtureScene("engine/probe", patchAt("objects/A/components/Probe/enabled", false)));
    EXPECT_EQ(probeLog(), (Calls{"a.awake"}));
    t.step(2);
    auto& probe = t.behaviour(t.object("A"), "Probe");
    probe.setEnabled(true);
    t.step();
    // The log was not cleared, so the awake from loading is still first. The two disabled frames
    // added nothing.
    EXPECT_EQ(probeCalls({"awake", "enable", "start", "update", "late"}),
              (Calls{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
    TestWorld t;
    t.loadSceneText(fixtureScene("engine/probe", patchAt("objects/A/active", false)));
    t.step();
    EXPECT_TRUE(probeLog().empty());
    t.object("A")->setActive(true);
    EXPECT_EQ(probeLog(), (Calls{"a.awake", "a.enable"}));
}

TEST(Lifecycle, FocusReachesActiveBehaviours) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    t.object("B")->setActive(false);
    t.focusLost();
    t.step();
    t.focusGained();
    t.step();
    EXPECT_EQ(probeCalls({"blur", "focus"}), (Calls{"a.blur", "a.focus"}));
}

TEST(Lifecycle, ACoverTakesTheFocusOnceAndTheWindowsOwnChangesWaitBehindIt) {
    struct Case {
        const char* steps;  ///< w/W: window lost/regained, c/C: cover comes/goes
        Calls heard;
    };
    // Focus is held while the window has it and nothing covers it. In "cwCW" the window loses
    // focus behind the cover, so lifting the cover is not enough and focus returns with W. However
    // the causes overlap, one blur and one focus are heard.
    const Case cases[] = {
        {"cC", {"a.blur", "a.focus"}},   {"cwWC", {"a.blur", "a.focus"}},
        {"ccCC", {"a.blur", "a.focus"}}, {"wcCW", {"a.blur", "a.focus"}},
        {"cwCW", {"a.blur", "a.focus"}}, {"wW", {"a.blur", "a.focus"}},
    };
    for (const Case& c : cases) {
        TestWorld t;
        t.loadSceneText(twoProbes);
        t.object("B")->setActive(false);
        probeLog().clear();
        // A step after each change delivers it in a frame of its own, so changes cannot merge.
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'w' || *step == 'W') t.world().queueFocus(*step == 'W');
            if (*step == 'c' || *step == 'C') t.world().coverFocus(*step == 'c');
            t.step();
        }
        EXPECT_EQ(probeCalls({"blur", "focus"}), c.heard) << c.steps;
    }
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    TestWorld t;
    t.loadSceneText(twoProbes);
    t.stepSeconds(1.0);
    const auto fixedAtFullSpeed = probeCalls({"fixed"}).size();
    // Two probes at 50 fixed steps a second make 100 calls; the tolerance allows each probe one
    // step more or less.
    EXPECT_NEAR(static_cast<double>(fixedAtFullSpeed), 2 * 50, 2);
    probeLog().clear();
    t.setTimeScale(0);
    t.stepSeconds(1.0);
    EXPECT_TRUE(probeCalls({"fixed"}).empty());
}

}  // namespace
}  // namespace rc::test
