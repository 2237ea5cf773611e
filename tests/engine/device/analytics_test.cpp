/*
 * Checks that analytics events are kept in memory and, once a file is set, also appended to it as
 * one JSON object per line. Events go in through Analytics, while AnalyticsControl sets the file
 * and shows what was sent. A file that cannot be used costs only the written copy, never the event
 * in memory. The last test covers the dependency check, which answers on another thread.
 */
#include "platform/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_control.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// AnalyticsControl keeps its state for the whole process, so it is reset before and after each
// test; otherwise events and the file would carry over to the next one.
class AnalyticsEvents : public testing::Test {
protected:
    void SetUp() override { AnalyticsControl::reset(); }
    void TearDown() override { AnalyticsControl::reset(); }

    // Opens the file anew on each call. A missing file gives no lines.
    std::vector<std::string> fileLines() const {
        std::ifstream in(AnalyticsControl::fileIn(dir_.path()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test::TempDir dir_;
    test::TestWorld world_;
};

TEST_F(AnalyticsEvents, EventsAreWrittenAsJsonLinesAndKept) {
    AnalyticsControl::writeTo(AnalyticsControl::fileIn(dir_.path()));
    world_.step(3);
    Analytics::customEvent("level_start_58", {{"level_index", 4}});
    Analytics::customEvent("crossButton", {{"button", 1}, {"another", -2}});

    // Nothing closes the file before this, so an event must have reached it by the time
    // customEvent returns.
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 2u);
    // The whole line is compared as text, which fixes the order of the keys; the frame is 3
    // because the world was stepped three times.
    EXPECT_EQ(lines[0], R"({"event":"level_start_58","parameters":{"level_index":4},"frame":3})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"]["another"], -2);

    ASSERT_EQ(AnalyticsControl::sent().size(), 2u);
    EXPECT_EQ(AnalyticsControl::sent()[1].name, "crossButton");
    EXPECT_EQ(AnalyticsControl::sent()[1].parameters.at("button"), 1);
}

TEST_F(AnalyticsEvents, AppendsToAnExistingFile) {
    std::ofstream(AnalyticsControl::fileIn(dir_.path())) << "{\"event\":\"earlier\"}\n";
    AnalyticsControl::writeTo(AnalyticsControl::fileIn(dir_.path()));
    Analytics::customEvent("retry", {{"index", 2}});
    // The earlier line and the new one: opening the file must not empty it.
    EXPECT_EQ(fileLines().size(), 2u);
}

TEST_F(AnalyticsEvents, AnUnwritableFileKeepsEventsInMemory) {
    // The parent folder does not exist and is not created, so the file cannot be opened.
    AnalyticsControl::writeTo(dir_.path() / "missing" / "analytics.jsonl");
    Analytics::customEvent("retry", {{"index", 2}});
    Analytics::customEvent("retry", {{"index", 3}});
    EXPECT_EQ(AnalyticsControl::sent().size(), 2u);
    EXPECT_TRUE(world_.logContains("analytics: cannot write"));
}

// A FIFO in its place would hold the game until something read it; a device is no file.
TEST_F(AnalyticsEvents, AFileThatIsNoRegularFileIsNeverOpened) {
    const fs::path fifo = AnalyticsControl::fileIn(dir_.path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    AnalyticsControl::writeTo(fifo);
    Analytics::customEvent("retry", {{"index", 2}});
    EXPECT_EQ(AnalyticsControl::sent().size(), 1u);
    EXPECT_TRUE(world_.logContains("analytics: cannot write"));
}

TEST_F(AnalyticsEvents, AnEventWithoutANameIsRefused) {
    Analytics::customEvent("", {{"index", 1}});
    EXPECT_TRUE(AnalyticsControl::sent().empty());
    EXPECT_TRUE(world_.logContains("without a name"));
}

TEST_F(AnalyticsEvents, TheDependencyCheckAnswersOnAWorkerThreadAndTheServiceStartsOnce) {
    std::promise<std::pair<DependencyStatus, std::thread::id>> answer;
    Analytics::checkAndFixDependencies([&](DependencyStatus status) {
        Analytics::startService();
        answer.set_value({status, std::this_thread::get_id()});
    });
    // Waits until the callback has set its answer, so the status and thread id are complete when
    // compared here.
    const auto [status, thread] = answer.get_future().get();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(thread != std::this_thread::get_id());
    // Repeats the call made in the callback, now from the test's own thread; the service must
    // simply stay started.
    Analytics::startService();
    EXPECT_TRUE(AnalyticsControl::serviceStarted());
    EXPECT_STREQ(Analytics::toString(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

}  // namespace
}  // namespace rc
