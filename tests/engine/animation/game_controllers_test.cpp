/*
 * Checks the game's own animator controllers by name, using bare objects built in code rather than
 * scenes. The first test sets one parameter per case and expects a given state one frame later.
 * The second follows longer sequences through the stickman and slab controllers, where clips need
 * time to play out before the next change.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Every parameter the game sets reaches a state of the controller the content gives it.
TEST(GameControllers, EveryParameterTheGameSetsChangesTheState) {
    // `trigger` picks how the parameter is set: setTrigger when true, otherwise setBool with true.
    struct Case {
        const char* controller;
        const char* parameter;
        bool trigger;
        const char* state;
    };
    const Case cases[] = {
        {"stickman", "die", true, "Dying"},           {"stickman", "dead", true, "CutDown"},
        {"stickman", "death", false, "Dying"},        {"stickman", "stand", false, "Stand"},
        {"stickman", "ISRight", false, "TurnRight"},  {"door", "opened", false, "Open"},
        {"rate_stars", "FillStars", false, "Filled"}, {"rate_stars", "RateGiven", false, "Rated"},
        {"clock", "time", true, "Ringing"},           {"help_hand", "move", true, "Tapping"},
        {"slab", "firstClip", false, "Tilted"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        auto* object = GameObject::create("Animated");
        // Clips address children by name, and a target that is not found gets logged. One set of
        // children serves all the controllers here.
        for (const char* child : {"Body", "Panel", "Star1", "Star2", "Star3", "Star4", "Star5"})
            GameObject::create(child)->transform().setParent(&object->transform());
        auto* a = object->addComponent<Animator>();
        a->controller = c.controller;
        // Enters the default state first, so the change seen after the next step comes from the
        // parameter.
        t.step();
        if (c.trigger)
            a->setTrigger(c.parameter);
        else
            a->setBool(c.parameter, true);
        t.step();
        EXPECT_EQ(a->currentState(), c.state) << c.controller << " " << c.parameter;
        EXPECT_FALSE(t.logContains("Animator")) << c.controller;
    }
}

TEST(GameControllers, AStickmanRevivesAfterDyingAndTheSlabCyclesThroughItsClips) {
    TestWorld t;
    auto* man = GameObject::create("Man");
    GameObject::create("Body")->transform().setParent(&man->transform());
    auto* a = man->addComponent<Animator>();
    a->controller = "stickman";
    a->setTrigger("die");
    // 40 frames are two thirds of a second, time for the dying clip to run before "revive" is set.
    t.step(40);
    a->setTrigger("revive");
    t.step();
    EXPECT_EQ(a->currentState(), "Reviving");
    t.step(40);
    // Nothing was set after "revive", so "Reviving" passes on to "Walk" by itself.
    EXPECT_EQ(a->currentState(), "Walk");

    auto* slab = GameObject::create("Slab")->addComponent<Animator>();
    slab->controller = "slab";
    slab->setBool("firstClip", true);
    t.step(40);
    // One bool goes off as the other comes on, which moves the slab to its second clip. With both
    // off it returns to "Level".
    slab->setBool("firstClip", false);
    slab->setBool("2ndClip", true);
    t.step(40);
    EXPECT_EQ(slab->currentState(), "Dropped");
    slab->setBool("2ndClip", false);
    t.step(40);
    EXPECT_EQ(slab->currentState(), "Level");
}

}  // namespace
}  // namespace rc::test
