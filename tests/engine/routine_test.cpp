/*
 * Runs coroutines on a behaviour and follows them through the lines they push to the shared probe
 * log. The cases cover each kind of wait in turn, and the ways a routine ends: by handle, with its
 * object, by deactivation or by an exception. A routine runs to its first wait inside
 * startRoutine, so the log already holds one entry before the world is stepped, and the expected
 * counts include it.
 */
#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Calls = std::vector<std::string>;

class Counter : public Behaviour {
public:
    bool gate = false;
    Routine Count() {
        probeLog().push_back("begin");
        co_await WaitForSeconds{0.5f};
        probeLog().push_back("scaled");
        co_await NextFrame{};
        probeLog().push_back("next");
        co_await WaitUntil{[this] { return gate; }};
        probeLog().push_back("gate");
        co_await WaitForSecondsRealtime{0.5f};
        probeLog().push_back("real");
        co_await EndOfFrame{};
        probeLog().push_back("end");
    }
    Routine Forever() {
        for (;;) {
            probeLog().push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Fails() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

const bool registered = registerClass<Counter>("Counter", [](ClassBuilder<Counter>&) {});

TEST(Routine, StepsFollowTheirWaits) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    c->startRoutine(c->Count());
    EXPECT_EQ(probeLog(), (Calls{"begin"})) << "runs to its first wait at once";
    // At 60 frames a second, 29 frames are about 0.483 s, just short of the 0.5 s wait.
    t.step(29);
    EXPECT_EQ(probeLog().size(), 1u);
    t.step();
    EXPECT_EQ(probeLog().back(), "scaled") << "at 0.5 s, frame 30";
    t.step();
    EXPECT_EQ(probeLog().back(), "next");
    t.step(5);
    EXPECT_EQ(probeLog().back(), "next");
    c->gate = true;
    // With time scale 0 a scaled wait would never end, so what follows shows that WaitUntil and
    // the real-time wait do not depend on it.
    t.setTimeScale(0);
    t.step();
    EXPECT_EQ(probeLog().back(), "gate");
    t.stepSeconds(0.55);
    EXPECT_EQ(probeLog().back(), "end") << "real-time waits and the end of frame ignore time scale";
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedAndDoesNotResumeOnReactivation) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    c->startRoutine(c->Forever());
    t.step(2);
    c->gameObject().setActive(false);
    t.step(2);
    c->gameObject().setActive(true);
    t.step(2);
    // One tick at the start and one for each of the first two steps. The routine is gone after
    // deactivation, not paused.
    EXPECT_EQ(probeLog(), (Calls{"tick", "tick", "tick"}));
    EXPECT_EQ(t.world().routines().size(), 0u);
}

TEST(Routine, StopByHandleAndStopAll) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    const auto first = c->startRoutine(c->Forever());
    c->startRoutine(c->Forever());
    c->stopRoutine(first);
    t.step();
    // Two ticks from the two starts, then one from the second routine alone.
    EXPECT_EQ(probeLog().size(), 3u);
    c->stopAllRoutines();
    t.step(3);
    EXPECT_EQ(probeLog().size(), 3u);
}

TEST(Routine, DiesWithItsObject) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    c->startRoutine(c->Forever());
    GameObject::destroy(&c->gameObject());
    t.step(3);
    // The second tick falls in the step after destroy, so the object still lives through that
    // frame's routines.
    EXPECT_EQ(probeLog(), (Calls{"tick", "tick"}));
    EXPECT_EQ(t.world().routines().size(), 0u);
}

TEST(Routine, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    c->startRoutine(c->Fails());
    c->startRoutine(c->Forever());
    t.step(3);
    EXPECT_TRUE(t.logContains("boom"));
    // Forever ticks once at its start and once in each of three steps, untouched by the throw
    // beside it.
    EXPECT_EQ(probeLog().size(), 4u);
}

TEST(Routine, ARoutineCannotStartOnAnInactiveObject) {
    TestWorld t;
    auto* c = GameObject::create("C")->addComponent<Counter>();
    c->gameObject().setActive(false);
    EXPECT_FALSE(c->startRoutine(c->Forever()));
    // Forever logs before its first wait, so an empty log shows that its body never began.
    EXPECT_TRUE(probeLog().empty());
}

}  // namespace
}  // namespace rc::test
