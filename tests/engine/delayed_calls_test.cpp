/*
 * Checks calls that a behaviour schedules by operation name and delay. A test fills the
 * scheduler's plan, the first step runs start, which passes the plan to invoke, and further steps
 * let the calls come due. Every operation and update writes its name to the shared probe log,
 * whose order is what the tests compare.
 */
#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Calls = std::vector<std::string>;

// Schedules calls from its start, and notes when each runs.
class Scheduler : public Behaviour {
public:
    // Must be filled before the first step, since start reads it.
    std::vector<std::pair<std::string, float>> plan;
    void start() override {
        for (const auto& [op, delay] : plan) invoke(op, delay);
    }
    void update() override { probeLog().push_back("update"); }
    void First() { probeLog().push_back("First"); }
    void Second() { probeLog().push_back("Second"); }
    // Schedules from inside a running delayed call, so the list of pending calls changes while it
    // is being worked through.
    void Third() {
        probeLog().push_back("Third");
        invoke("First", 0);
    }
    void Again() {
        probeLog().push_back("Again");
        invoke("Again", 0);
    }
    void Unknown() { invoke("NoSuchOperation", 0); }
};

// The initialiser runs the registration before the tests start. Operations are found by the names
// given here, not by the C++ method names.
const bool registered = registerClass<Scheduler>("Scheduler", [](ClassBuilder<Scheduler>& c) {
    c.operation("First", &Scheduler::First)
        .operation("Second", &Scheduler::Second)
        .operation("Third", &Scheduler::Third)
        .operation("Again", &Scheduler::Again);
});

struct DelayedCallsTest : ::testing::Test {
    TestWorld t;
    Scheduler* scheduler = nullptr;
    void SetUp() override { scheduler = GameObject::create("S")->addComponent<Scheduler>(); }
    // Leaves out the updates, whose number depends only on how many frames a test steps.
    Calls callsOnly() {
        Calls kept;
        for (const auto& c : probeLog())
            if (c != "update") kept.push_back(c);
        return kept;
    }
};

TEST_F(DelayedCallsTest, RunInDueOrderAndEqualDueTimesInSchedulingOrder) {
    scheduler->plan = {{"Second", 0.5f}, {"Third", 0.2f}, {"First", 0.5f}};
    t.stepSeconds(1);
    // Third runs at 0.2 s and schedules the first First for the frame after it. At 0.5 s Second
    // comes before the other First because it was planned earlier.
    EXPECT_EQ(callsOnly(), (Calls{"Third", "First", "Second", "First"}));
}

TEST_F(DelayedCallsTest, NoDelayRunsInTheNextFrameAfterTheSchedulingCall) {
    scheduler->plan = {{"First", 0}};
    t.step();  // start schedules; the call waits for the next frame
    EXPECT_EQ(probeLog(), (Calls{"update"}));
    t.step();
    EXPECT_EQ(probeLog(), (Calls{"update", "update", "First"})) << "after that frame's updates";
}

TEST_F(DelayedCallsTest, ACallThatReschedulesItselfRunsOncePerFrame) {
    scheduler->plan = {{"Again", 0}};
    t.step(4);
    // Four frames give three calls: the first frame only runs start. If a call with no delay could
    // run in the frame that scheduled it, this one would never let the frame end.
    EXPECT_EQ(callsOnly(), (Calls{"Again", "Again", "Again"}));
}

TEST_F(DelayedCallsTest, CancelByNameDropsEveryPendingCallOfThatName) {
    scheduler->plan = {{"First", 0.1f}, {"First", 0.2f}, {"Second", 0.2f}};
    t.step();
    EXPECT_TRUE(scheduler->isInvoking("First"));
    scheduler->cancelInvoke("First");
    EXPECT_FALSE(scheduler->isInvoking("First"));
    t.stepSeconds(1);
    EXPECT_EQ(callsOnly(), (Calls{"Second"}));
}

TEST_F(DelayedCallsTest, KeepRunningWhileInactiveAndDieWithTheObject) {
    scheduler->plan = {{"First", 0.1f}, {"Second", 0.5f}};
    t.step();
    scheduler->gameObject().setActive(false);
    t.stepSeconds(0.2);
    // The call due at 0.1 s runs although its object is inactive; the one due at 0.5 s is still
    // pending when the object is destroyed.
    EXPECT_EQ(callsOnly(), (Calls{"First"}));
    GameObject::destroy(&scheduler->gameObject());
    t.stepSeconds(1);
    EXPECT_EQ(callsOnly(), (Calls{"First"}));
    EXPECT_EQ(t.world().delayedCalls().size(), 0u);
}

TEST_F(DelayedCallsTest, FrozenByTimeScaleZero) {
    scheduler->plan = {{"First", 0.1f}};
    t.step();
    t.setTimeScale(0);
    // A second of frozen frames brings the call no nearer; it comes due only after the scale is
    // back at 1.
    t.stepSeconds(1);
    EXPECT_TRUE(callsOnly().empty());
    t.setTimeScale(1);
    t.stepSeconds(0.2);
    EXPECT_EQ(callsOnly(), (Calls{"First"}));
}

TEST_F(DelayedCallsTest, AnUnknownOperationIsAClearErrorAndSchedulesNothing) {
    // Called directly, without a plan or a step, because the name is checked when the call is
    // scheduled and not when it comes due.
    scheduler->invoke("NoSuchOperation", 0);
    EXPECT_TRUE(t.logContains("Scheduler has no operation 'NoSuchOperation'"));
    EXPECT_EQ(t.world().delayedCalls().size(), 0u);
}

TEST_F(DelayedCallsTest, DieWhenTheSceneIsUnloaded) {
    scheduler->plan = {{"First", 1}};
    t.step();
    t.loadSceneText(R"({"objects": []})", "Other");
    t.stepSeconds(2);
    EXPECT_TRUE(callsOnly().empty());
}

}  // namespace
}  // namespace rc::test
