// The advertising network's thread and clock, on their own.

#include "engine/ads/ad_worker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace rc {
namespace {

// Drives the worker by moving its clock by hand, so no test waits for real time. post() takes a
// delay counted from the worker's current time, and advanceTo() returns only after the tasks due
// by then have run on the worker's thread, which is why the tests can read plain variables right
// after it. Tasks run by due time, and those due together run in the order they were posted.
TEST(AdWorker, RunsTasksOnItsOwnThreadOnlyOnceTheClockHasReachedThem) {
    AdWorker worker;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    auto task = [&](std::string name) {
        return [&, name] {
            ran.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    };
    worker.post(1.0, task("late"));
    worker.post(0.5, task("early"));
    worker.post(0.5, task("early, posted second"));
    worker.post(0, task("now"));
    EXPECT_TRUE(ran.empty()) << "nothing runs before the clock moves";

    worker.advanceTo(0.4999);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    worker.advanceTo(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "early", "early, posted second"}));
    worker.advanceTo(0.2);  // never back
    EXPECT_EQ(worker.now(), 0.5);
    worker.advanceTo(5);
    EXPECT_EQ(ran.back(), "late");
    for (const auto& id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(AdWorker, ATaskPostedByATaskRunsInTheSameMoveWhenItIsDueByThen) {
    // The clock starts at 10 here, so the delay of 0.1 falls due at 10.1.
    AdWorker worker(10);
    std::vector<std::string> ran;
    worker.post(0.1, [&] {
        ran.push_back("first");
        worker.post(0, [&] { ran.push_back("follow-up"); });
        // The move goes straight to 10.5, so the running task sees that time and not 10.1: the
        // follow-up is due at 10.5, within this move, and this one at 11.5 rather than 11.1.
        worker.post(1, [&] { ran.push_back("a second later"); });
    });
    worker.advanceTo(10.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "follow-up"}));
    // A task lives at the moment the clock was moved to, as every report of a frame does.
    worker.advanceTo(11.4999);
    EXPECT_EQ(ran.size(), 2u);
    worker.advanceTo(11.5);
    EXPECT_EQ(ran.back(), "a second later");
}

TEST(AdWorker, AThrowingTaskIsContainedAndTheOthersStillRun) {
    AdWorker worker;
    bool after = false;
    worker.post(0, [] { throw std::runtime_error("boom"); });
    worker.post(0, [&] { after = true; });
    // The clock does not have to advance: moving it to the time it already shows still runs what
    // is due.
    worker.advanceTo(0);
    EXPECT_TRUE(after);
}

TEST(AdWorker, StoppingDropsWhatHasNotRun) {
    bool ran = false;
    // The queued task holds a second reference to this, so the count returns to 1 only when the
    // task itself has been destroyed.
    auto owned = std::make_shared<int>(0);
    {
        AdWorker worker;
        worker.post(1, [&ran, owned] { ran = true; });
        worker.advanceTo(0.5);
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(owned.use_count(), 1) << "the dropped task still holds what it captured";
}

}  // namespace
}  // namespace rc
