// The SDK's start-up, and what the network does without a usable table of ad units.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/ads/ad_listener.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Records what the start-up callback delivers, together with the frame and the thread it arrived
// on. The callback comes from another thread while the world is being stepped, so the tests start
// the SDK, step a number of frames and only then read the records. onFrameThread begins as true,
// so a false must come from a real report. The second test repeats the start-up with unusable unit
// tables and adds a load, to show that both still answer instead of staying silent.
struct StartUpReport {
    ads::InitializationStatus status;
    long frame = 0;
    bool onFrameThread = true;
};

// The callback keeps a reference to the list, so the list must outlive the steps in which the
// report arrives.
void startUp(std::vector<StartUpReport>& reports) {
    ads::MobileAds::initialize([&reports](const ads::InitializationStatus& status) {
        reports.push_back({status, Time::frameCount(), ads::MainThreadDispatcher::onFrameThread()});
    });
}

TEST(MobileAds, StartUpReportsTheSimulatedAdapterReadyOffTheFrameThreadAndAgainOnEachCall) {
    TestWorld world;
    std::vector<StartUpReport> reports;
    startUp(reports);
    // At 60 frames a second, 14 frames are about 0.233 seconds, just short of 0.25; the fifteenth
    // frame reaches it.
    world.step(14);
    EXPECT_TRUE(reports.empty()) << "the start-up takes a quarter of a second";
    world.step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].frame, 15);
    EXPECT_FALSE(reports[0].onFrameThread);
    ASSERT_EQ(reports[0].status.adapters.size(), 1u);
    const auto& adapter = reports[0].status.adapters[0];
    EXPECT_EQ(adapter.name, "SimulatedRewardedAdapter");
    EXPECT_EQ(adapter.state, ads::AdapterState::Ready);
    EXPECT_FALSE(adapter.description.empty());

    startUp(reports);
    world.step(60);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].status.adapters.size(), 1u);
    EXPECT_EQ(reports[1].status.adapters[0].name, adapter.name);
    EXPECT_EQ(reports[1].status.adapters[0].state, adapter.state);
}

TEST(MobileAds, WithoutAUsableUnitTableTheAdapterIsNotReadyAndEveryLoadFails) {
    TempDir dir;
    // The text breaks off after the key, so the file exists but does not parse, unlike
    // absent.json, which is never written.
    std::ofstream(dir.path() / "broken.json") << R"({"units": )";
    struct Case {
        const char* what;
        std::filesystem::path file;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", dir.path() / "absent.json", "cannot be read"},
        {"malformed", dir.path() / "broken.json", "is not valid JSON"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // Set before the start-up and the load, so that both meet the unusable table.
        world.useAdUnitFile(c.file);
        std::vector<StartUpReport> reports;
        startUp(reports);
        AdListener listener;
        ads::RewardedAd ad(gameUnit);
        listener.listen(ad);
        ad.loadAd({});
        // One second covers the start-up's 15 frames and leaves time for the load to answer.
        world.step(60);
        EXPECT_TRUE(world.logContains(c.file.string())) << c.what;
        EXPECT_TRUE(world.logContains(c.logged)) << c.what;
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_EQ(reports[0].status.adapters.at(0).state, ads::AdapterState::NotReady) << c.what;
        ASSERT_EQ(listener.timeline().size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the report must begin with "failed", then code 1, whatever message and frame
        // follow.
        EXPECT_EQ(listener.timeline()[0].rfind("failed 1 ", 0), 0u) << listener.timeline()[0];
        EXPECT_EQ(ads::MobileAds::rewardedTestUnitId(), "") << c.what;
    }
}

}  // namespace
}  // namespace rc::test
