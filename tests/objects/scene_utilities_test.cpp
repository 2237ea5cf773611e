// The scene's glue: state changers at each moment of their lives, timed removal and hiding,
// the pressure plate, the ropes drawn once and the hiders of random choices.
#include <gtest/gtest.h>

#include <string>

#include "objects/i_activate_random_of_three.h"
#include "objects/i_activate_random_of_two.h"
#include "objects/i_state_changer.h"
#include "platform/rendering.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Action = I_StateChanger::Action;

// The action is written as its integer value, and the target is found through its id, so it may
// start inactive. The delay of 0.5 s is what the waits in the tests below are measured against.
std::string changerScene(Action action, bool changerActive = true, bool targetActive = true) {
    return R"({"objects": [
      {"name": "Changer", "active": )" +
           std::string(changerActive ? "true" : "false") + R"(, "components": [
        {"class": "I_StateChanger", "fields": {"action": )" +
           std::to_string(static_cast<int>(action)) + R"(, "timeDelay": 0.5,
          "targetObject": {"ref": "target"}}}]},
      {"name": "Target", "id": "target", "active": )" +
           (targetActive ? "true" : "false") + "}]}";
}

// False for a missing object as well as for a hidden one, so tests that care about removal ask for
// the object itself.
bool shown(const TestWorld& t, const char* name) {
    const GameObject* object = t.object(name);
    return object && object->activeSelf();
}

// Every step comes half a second of game time after its moment, even once the changer itself
// is inactive; a pause holds it back.
TEST(SceneUtilities, AStateChangerActsHalfASecondAfterItsMoment) {
    struct Case {
        Action action;
        // In each case the opposite of shownAfter, so a changer that does nothing fails the last
        // check.
        bool targetActive;
        /// What makes the moment happen after the scene has loaded; null for creation.
        void (*moment)(TestWorld&);
        bool shownAfter;
    };
    // Neither lambda captures anything, which lets them convert to the plain function pointer in
    // Case and be compared with it further down.
    const auto disable = [](TestWorld& t) { t.object("Changer")->setActive(false); };
    // An enabling changer starts inactive, so that its moment is the one the test makes.
    const auto enable = [](TestWorld& t) { t.object("Changer")->setActive(true); };
    const Case cases[] = {
        {Action::activateOnCreate, false, nullptr, true},
        {Action::activateOnFirstFrame, false, nullptr, true},
        {Action::activateOnEnable, false, enable, true},
        {Action::activateOnDisable, false, disable, true},
        {Action::deactivateOnCreate, true, nullptr, false},
        {Action::deactivateOnFirstFrame, true, nullptr, false},
        {Action::deactivateOnEnable, true, enable, false},
        {Action::deactivateOnDisable, true, disable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        TestWorld t;
        // Only the enabling cases load the changer inactive; otherwise loading would already
        // enable it and start the delay before the test makes its moment.
        t.loadSceneText(changerScene(c.action, c.moment != enable, c.targetActive));
        t.step();
        // The creation and first-frame cases have no such call: their moment has passed by the end
        // of the step above.
        if (c.moment) {
            t.stepSeconds(1);
            ASSERT_EQ(shown(t, "Target"), c.targetActive) << "nothing before the moment";
            c.moment(t);
        }
        // A full second of steps at time scale 0 is twice the delay, so a changer that counted
        // unscaled time would have acted by now.
        t.setTimeScale(0);
        t.stepSeconds(1);
        EXPECT_EQ(shown(t, "Target"), c.targetActive) << "the delay is game time";
        t.setTimeScale(1);
        // Two waits of 0.3 s bracket the delay: 0.3 is short of 0.5, and 0.6 is past it.
        t.stepSeconds(0.3);
        EXPECT_EQ(shown(t, "Target"), c.targetActive) << "not before half a second";
        t.stepSeconds(0.3);
        EXPECT_EQ(shown(t, "Target"), c.shownAfter);
    }
}

TEST(SceneUtilities, ARemovingChangerTakesItselfAndItsTargetButNeverItselfAlone) {
    TestWorld t;
    t.loadSceneText(changerScene(Action::destroyOnDisable));
    t.step();
    t.object("Changer")->setActive(false);
    t.stepSeconds(0.6);
    EXPECT_FALSE(t.object("Changer"));
    EXPECT_FALSE(t.object("Target"));

    // A fresh scene for the opposite case, where the target is gone before the changer's moment
    // comes.
    t.loadSceneText(changerScene(Action::destroyOnDisable));
    t.step();
    GameObject::destroy(t.object("Target"));
    // Lets the target's destruction finish, so that the changer finds no target when it is
    // disabled.
    t.step();
    t.object("Changer")->setActive(false);
    t.stepSeconds(0.6);
    EXPECT_TRUE(t.object("Changer")) << "without its target the changer stays";
    EXPECT_TRUE(t.logContains("no target to remove"));
}

// The changer's own delayed calls die with it; its removal of the target is taken over by the
// target's own delayed removal, and leaving the scene removes nothing on the way out.
TEST(SceneUtilities, AChangerRemovedStillRemovesItsTargetAfterTheDelay) {
    // Destroying the changer also disables it, so both actions get their moment from the same
    // call.
    for (Action action : {Action::destroyOnDestroy, Action::destroyOnDisable}) {
        SCOPED_TRACE(static_cast<int>(action));
        TestWorld t;
        t.loadSceneText(changerScene(action));
        t.step();
        GameObject::destroy(t.object("Changer"));
        t.step();
        // With the changer gone, the removal checked below cannot be its own delayed call.
        ASSERT_FALSE(t.object("Changer"));
        // The target outlives the changer by the delay: still there after 0.3 s, gone after 0.6 s.
        t.stepSeconds(0.3);
        EXPECT_TRUE(t.object("Target"));
        t.stepSeconds(0.3);
        EXPECT_FALSE(t.object("Target"));
    }
}

TEST(SceneUtilities, TimedRemovalHidingAndPanelsActWhenTheySay) {
    TestWorld t;
    // Spark, Stays, Hides and Turner act by themselves once loaded; Notice, Panel and Helper wait
    // for a method to be called. Stays and Hides differ only in `t`, which decides whether the
    // object hides itself.
    t.loadSceneText(R"({"objects": [
      {"name": "Spark", "components": [{"class": "DestroyTimed", "fields": {"timeDelay": 0.5}}]},
      {"name": "Stays", "components": [{"class": "DeactiveOnEnable"}]},
      {"name": "Hides", "components": [{"class": "DeactiveOnEnable", "fields": {"t": 2}}]},
      {"name": "Notice", "components": [{"class": "Off_gameobject", "fields": {"timeDelay": 0.4}}]},
      {"name": "Panel", "components": [{"class": "Destruct"}]},
      {"name": "Helper", "components": [{"class": "helpingScript"}]},
      {"name": "Turner", "components": [{"class": "move", "fields": {"RotationSpeed": [0, 0, 90]}}]}]})");
    t.step();
    EXPECT_TRUE(shown(t, "Stays"));
    EXPECT_FALSE(shown(t, "Hides"));
    // The methods are called by their registered names, so renaming one in the registry breaks
    // these lines at run time and not at compile time.
    Registry::call(t.behaviour(t.object("Notice"), "Off_gameobject"), "gameobject_false_calling");
    Registry::call(t.behaviour(t.object("Panel"), "Destruct"), "DestroyCurrentPanel");
    Registry::call(t.behaviour(t.object("Helper"), "helpingScript"), "hideMyself");
    t.step();
    EXPECT_FALSE(t.object("Panel"));
    EXPECT_FALSE(shown(t, "Helper"));
    EXPECT_TRUE(shown(t, "Notice"));
    // Notice's 0.4 s run from the call above and are over here, while Spark's 0.5 s are not: the
    // single steps so far plus 0.45 s must stay below 0.5 s.
    t.stepSeconds(0.45);
    EXPECT_FALSE(shown(t, "Notice"));
    EXPECT_TRUE(t.object("Spark"));
    t.stepSeconds(0.1);
    EXPECT_FALSE(t.object("Spark"));
    // The expected angle is speed times elapsed time, a little over 90 * 0.55 = 49.5 degrees, far
    // from wrapping at 360. The tolerance of 2 degrees allows for about 0.02 s of turning.
    EXPECT_NEAR(t.object("Turner")->transform().localEulerAngles().z,
                90 * static_cast<float>(Time::timeSinceLevelLoad()), 2);
}

TEST(SceneUtilities, TheStoneOfLevelTwentyOnThePlateOpensTheDoors) {
    TestWorld t;
    // The plate reaches from x = -1 to 1. Pebble falls at x = 3 and misses it, while Stone_Lev20
    // drops onto its middle. `door_open` refers to the OpenDoors component by its id, not to the
    // object.
    t.loadSceneText(R"({"objects": [
      {"name": "Plate", "position": [0, 0], "components": [
        {"class": "BoxCollider2D", "fields": {"size": [2, 0.2]}},
        {"class": "M_DoorManager", "fields": {"door_open": {"ref": "doors"}}}]},
      {"name": "OpenDoor", "components": [{"class": "OpenDoors", "id": "doors"}]},
      {"name": "Pebble", "position": [3, 1], "components": [
        {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.2}}]},
      {"name": "Stone_Lev20", "position": [0, 1], "components": [
        {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.2}}]}]})");
    t.stepSeconds(1);
    EXPECT_TRUE(t.field<bool>(t.object("OpenDoor"), "OpenDoors", "OpenDoor"));
}

TEST(SceneUtilities, ARopeIsDrawnOnceToItsHeldBodyAndNotWithoutOne) {
    TestWorld t;
    // Bucket is Static so that it stays put during the step and its end of the line can be
    // compared exactly. Loose has the same parts as Rope except for a connected body.
    t.loadSceneText(R"({"objects": [
      {"name": "Pulley", "position": [0, 3], "children": [
        {"name": "Rope", "position": [1, 0], "components": [
          {"class": "Rigidbody2D"}, {"class": "LineRenderer", "id": "line"},
          {"class": "HingeJoint2D", "id": "hinge", "fields": {"connectedBody": {"ref": "bucketBody"}}},
          {"class": "strings", "fields": {"lineRenderer": {"ref": "line"}, "hinge": {"ref": "hinge"}}}]},
        {"name": "Bucket", "position": [1, -2], "components": [
          {"class": "Rigidbody2D", "id": "bucketBody", "fields": {"bodyType": "Static"}}]}]},
      {"name": "Loose", "components": [
        {"class": "Rigidbody2D"}, {"class": "LineRenderer", "id": "loose"},
        {"class": "HingeJoint2D", "id": "looseHinge"},
        {"class": "strings", "fields": {"lineRenderer": {"ref": "loose"}, "hinge": {"ref": "looseHinge"}}}]}]})");
    t.step();
    const auto* line = t.object("Rope")->getComponent<LineRenderer>();
    // Must stop the test on failure, since the points read next would not exist.
    ASSERT_EQ(line->positionCount(), 2);
    // The points are positions relative to the parent, not world ones: under Pulley at (0, 3),
    // Rope's world position would be (1, 3), yet the line starts at (1, 0).
    EXPECT_EQ(line->getPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(line->getPosition(1), Vector3(1, -2, 0));
    EXPECT_EQ(t.object("Loose")->getComponent<LineRenderer>()->positionCount(), 0);
    EXPECT_TRUE(t.logContains("a hinge connected to nothing"));
}

TEST(SceneUtilities, RandomChoicesStartWithEveryObjectHidden) {
    TestWorld t;
    // A and B are shared by both choosers, while C and D belong to Three alone. Two has a null
    // `obj_3`, which it has to tolerate when hiding its objects.
    t.loadSceneText(R"({"objects": [
      {"name": "Three", "components": [{"class": "I_ActivateRandomOfThree", "fields": {
        "obj_1": {"ref": "a"}, "obj_2": {"ref": "b"}, "obj_3": {"ref": "c"}, "obj_4": {"ref": "d"}}}]},
      {"name": "Two", "components": [{"class": "I_ActivateRandomOfTwo", "fields": {
        "obj_1": {"ref": "a"}, "obj_2": {"ref": "b"}, "obj_3": null}}]},
      {"name": "A", "id": "a"}, {"name": "B", "id": "b"}, {"name": "C", "id": "c"},
      {"name": "D", "id": "d"}]})");
    // Three sets its Instance while the scene loads, before any step; Two does so only in the step
    // below, so code that runs during loading cannot count on it.
    EXPECT_TRUE(I_ActivateRandomOfThree::Instance);
    EXPECT_FALSE(I_ActivateRandomOfTwo::Instance) << "set on its first frame";
    t.step();
    EXPECT_TRUE(I_ActivateRandomOfTwo::Instance);
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_FALSE(shown(t, name)) << name;
}

}  // namespace
}  // namespace rc::test
