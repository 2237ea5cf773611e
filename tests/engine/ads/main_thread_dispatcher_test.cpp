// Handing actions over to the frame thread.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads.h"
#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using ads::MainThreadDispatcher::enqueue;
using ads::MainThreadDispatcher::onFrameThread;

// Filters the shared log down to these calls, keeping their order. Entries read "who.call", and
// the tests push their own actions in the same form, as "action.…", so actions and the probe's
// update can be compared in one list.
std::vector<std::string> calls() {
    return probeCalls({"other thread", "frame thread", "queued by an action", "update"});
}

TEST(MainThreadDispatcher, ActionsRunOnTheFrameThreadAtTheStartOfTheNextFrameInOrder) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "P", "components": [
        {"class": "Probe", "fields": {"label": "p"}}]}]})");
    world.step();
    EXPECT_TRUE(onFrameThread());
    // Starts as true so that the false expected below can only have come from the other thread.
    bool threadAnswer = true;
    // Joining before the next enqueue fixes the order of the queue and makes the plain bool
    // readable here.
    std::thread([&] {
        threadAnswer = onFrameThread();
        enqueue([] { probeLog().push_back("action.other thread"); });
    }).join();
    EXPECT_FALSE(threadAnswer);
    enqueue([] {
        probeLog().push_back("action.frame thread");
        // Queued while the queue runs: waits for the next frame.
        enqueue([] { probeLog().push_back("action.queued by an action"); });
    });
    // Clears what the first frame logged, so that the list below covers one frame only.
    probeLog().clear();
    world.step();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"action.other thread", "action.frame thread", "p.update"}));
    probeLog().clear();
    world.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"action.queued by an action", "p.update"}));
}

TEST(MainThreadDispatcher, ActionsRunWhileTheGameIsPausedAndAThrowingOneStopsNoOther) {
    TestWorld world;
    world.setTimeScale(0);
    std::vector<std::string> ran;
    // The exception is caught and logged with its text, and the queue goes on to the next action.
    enqueue([] { throw std::runtime_error("broken"); });
    enqueue([&] { ran.push_back("next"); });
    world.step();
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
    EXPECT_TRUE(world.logContains("broken"));
}

TEST(MainThreadDispatcher, ActionsStillQueuedWhenTheWorldStopsAreDropped) {
    bool ran = false;
    {
        TestWorld world;
        enqueue([&] { ran = true; });
    }
    // The queue is reached through free functions, not through a world; stepping a second world
    // shows that nothing carries over from the first.
    TestWorld next;
    next.step(2);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace rc::test
