// Service start-up, reachability, sharing and the rating dialog.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/analytics/analytics_control.h"
#include "engine/device/device_control.h"
#include "level/save_keys.h"
#include "platform/analytics.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/engine/log.h"
#include "services/i_internet_connect.h"
#include "services/rate_us.h"
#include "services/services_starter.h"
#include "services/share_network.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The event list and the device state are shared by the whole process, so they are cleared on both
// sides of a test. The member world is constructed before the constructor's body and destroyed
// after the destructor's, so both clearings happen while it exists.
struct Services : ::testing::Test {
    Services() {
        AnalyticsControl::reset();
        DeviceControl::reset();
    }
    ~Services() override {
        AnalyticsControl::reset();
        DeviceControl::reset();
    }
    TestWorld world;
};

constexpr const char* twoStarters = R"({"objects": [
    {"name": "First", "components": [{"class": "ServicesStarter"}]},
    {"name": "Second", "components": [{"class": "ServicesStarter"}]}]})";

// Of two starters in one scene, the first becomes Instance and the second is removed within two
// frames. Loading an empty scene then shows that the survivor does not go with the scene it came
// from.
TEST_F(Services, TheSecondStarterGoesAndTheServiceStartsOnce) {
    world.loadSceneText(twoStarters);
    world.step(2);
    AnalyticsControl::reset();  // joins the check's worker before asking
    EXPECT_EQ(world.object("Second"), nullptr);
    EXPECT_EQ(ServicesStarter::Instance->gameObject().name(), "First");
    world.loadSceneText(R"({"objects": []})", "Elsewhere");
    EXPECT_NE(world.object("First"), nullptr) << "the starter lives across scene changes";
}

TEST_F(Services, TheStartUpSceneStartsTheServiceAndMeasuresTheNetworkOnce) {
    struct Case {
        NetworkReachability reachability;
        const char* text;
        bool online;
    };
    const Case cases[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, "Reachable via carrier data network.",
         true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "Reachable via Local Area Network.",
         true},
        {NetworkReachability::NotReachable, "Not Reachable.", false},
    };
    for (const Case& c : cases) {
        TestWorld run;
        // Set before the load, because the scene takes its one measurement as it starts.
        DeviceControl::setReachability(c.reachability);
        run.loadScene(1);
        run.step(2);
        EXPECT_EQ(I_InternetConnect::isInternetAvailable, c.online) << c.text;
        EXPECT_EQ(run.field<std::string>(run.object("InternetConnect"), "I_InternetConnect",
                                         "m_ReachabilityText"),
                  c.text);
        // Only the last case can expose a second measurement: its false would turn true on the
        // local network, while the first two would read true either way.
        DeviceControl::setReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        run.step(2);
        EXPECT_EQ(I_InternetConnect::isInternetAvailable, c.online) << "measured once";
        // Called while run still exists, so that the worker is joined before its world goes.
        AnalyticsControl::reset();
    }
}

// Log lines come from worker threads and the frame thread at once; each arrives whole.
TEST_F(Services, LogLinesFromWorkerThreadsArriveWhole) {
    world.clearLog();
    std::thread worker([] {
        for (int i = 0; i < 200; ++i) log::info("worker line");
    });
    for (int i = 0; i < 200; ++i) log::info("frame line");
    worker.join();
    int whole = 0;
    // Each line adds 1 if it holds either text, so 200 and 200 give 400. Two texts run together in
    // one line would count once and a split text not at all, and both lower the sum.
    for (const std::string& line : world.log())
        whole += line.find("worker line") != std::string::npos ||
                 line.find("frame line") != std::string::npos;
    EXPECT_EQ(whole, 400);
}

constexpr const char* sharer = R"({"objects": [
    {"name": "Sharer", "components": [{"class": "ShareNetwork",
        "fields": {"link": "https://example.com/ricochet", "num": 18}}]}]})";

TEST_F(Services, TheSharePaysItsBonusEachTimeAndTheJumpsLoadOnlyBuiltLevels) {
    world.loadSceneText(sharer, "3_MainMenu", 2);
    auto& share =
        static_cast<ShareNetwork&>(world.behaviour(world.object("Sharer"), "ShareNetwork"));
    // Two shares from an empty purse pay 200 coins each, 400 in all.
    share.shareText();
    share.shareText();
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 400);
    ASSERT_EQ(DeviceControl::sharedTexts().size(), 2u);
    EXPECT_EQ(DeviceControl::sharedTexts()[0].text, "https://example.com/ricochet");

    // The call adds fifteen to num, so -12 leads to build index 3. Stepping 3.9 and then 0.2
    // seconds brackets the change of scene: still the menu at 3.9, the level by 4.1.
    share.num = 3 - 15;  // Level1, the first built level, fifteen scenes on
    share.level1();
    world.stepSeconds(3.9);
    EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
    world.stepSeconds(0.2);
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 3);
    ASSERT_FALSE(AnalyticsControl::sent().empty());
    EXPECT_EQ(AnalyticsControl::sent()[0].name, "crossButton");
    EXPECT_EQ(AnalyticsControl::sent()[0].parameters.at("button"), 3);
}

TEST_F(Services, AJumpToNoLevelLoadsNothingAndSendsNothing) {
    // The last number is 7 below the largest 32-bit int, so adding an offset such as level1's
    // fifteen would overflow. The events are not cleared between rounds, so one sent for an
    // earlier number fails the later rounds too.
    for (int num : {-40, 2, 18, 100, 2147483640}) {
        world.loadSceneText(sharer, "3_MainMenu", 2);
        auto& share =
            static_cast<ShareNetwork&>(world.behaviour(world.object("Sharer"), "ShareNetwork"));
        share.num = num;
        share.LevelNumber();
        share.LevelNumber2();
        world.step();
        EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu") << num;
        EXPECT_TRUE(AnalyticsControl::sent().empty()) << num;
    }
}

struct RatingDialog {
    TestWorld world;
    // A constructor cannot use ASSERT, which returns from the function, so a missing panel is
    // reported with EXPECT and then guarded by the if.
    RatingDialog() {
        SaveStore::setInt(keys::FirstTime, 1);
        SaveStore::setInt(keys::Session, 1);
        world.loadScene(2);
        world.step();
        GameObject* dialog = world.object("Rate Us Panel");
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialog->setActive(true);
    }
    RateUs& rate() const {
        return static_cast<RateUs&>(world.behaviour(world.object("Rate Us Panel"), "RateUs"));
    }
    int filled() const {
        int shown = 0;
        for (const auto& star : rate().FullStars) shown += star->activeSelf();
        return shown;
    }
};

TEST(RateUs, TheLastStarTappedIsTheRatingShownAndConfirmRecordsIt) {
    RatingDialog d;
    d.rate().FourStarButton();
    EXPECT_EQ(d.filled(), 4);
    // Tapping two after four has to put out the third and fourth stars. FullStars counts from 0,
    // so [1] is the second star.
    d.rate().TwoStarButton();
    EXPECT_EQ(d.filled(), 2);
    EXPECT_TRUE(d.rate().FullStars[1]->activeSelf());
    d.rate().RateGiven();
    // The saved value is 1 though two stars are lit, so it is not the number of stars.
    EXPECT_EQ(SaveStore::getInt(keys::rate), 1);
    EXPECT_FALSE(d.rate().tempButton->activeSelf());
    EXPECT_FALSE(d.rate().hand->activeSelf());
    d.rate().HideRateUs();
    EXPECT_FALSE(d.world.object("Rate Us Panel")->activeSelf());
}

TEST(RateUs, TheStarsFillAfterASecondOfGameTime) {
    RatingDialog d;
    // At time scale 0 the two stepped seconds add no game time. A wait on real time would have
    // filled the stars here.
    d.world.setTimeScale(0);
    d.world.stepSeconds(2);
    EXPECT_FALSE(d.rate().RateUsAnimator->getBool("FillStars"));
    d.world.setTimeScale(1);
    d.world.stepSeconds(1.1);
    EXPECT_TRUE(d.rate().RateUsAnimator->getBool("FillStars"));
}

}  // namespace
}  // namespace rc::test
