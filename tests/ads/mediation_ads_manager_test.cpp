/*
 * Tests the advertising manager: one instance for the whole run, its start-up report, the choice
 * of advert unit, and the 2 s that a request waits before it reaches the slot. Most requests go
 * straight to the manager, without the loading panel and its time-out. Waits are checked from both
 * sides, just before and just after the moment something is due, and log lines are counted where a
 * repeat would be wrong.
 */
#include "ads/mediation_ads_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ads/ads_world.h"

namespace rc::test {
namespace {

using enum AdStatus;

// Has to equal the unit in the manager's template, which the test-ads case compares with it.
constexpr const char* gameUnit = "ca-app-pub-7201955343721547/4817503262";
constexpr const char* readyLine = "Adapter: SimulatedRewardedAdapter is initialized.";

// Counts lines, not occurrences: a line that holds `text` twice counts once.
long linesWith(const TestWorld& world, const std::string& text) {
    return std::count_if(world.log().begin(), world.log().end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

TEST(MediationAdsManager, TheFirstManagerServesTheWholeRunAndALaterOneGoes) {
    AdsWorld ads;
    MediationAdsManager* first = &ads.manager();
    const RewardedVideoSlot* slot = first->rewardedSlot.get();
    // The start-up scene again, with its own manager.
    ads.world.loadSceneText(R"({"objects": [{"template": "MediationAdsManager"}]})",
                            "2_Ads Initialization", 1);
    ads.world.step();
    ads.world.loadSceneText(plainScene, "Level1", 3);
    ads.world.stepSeconds(1);

    EXPECT_EQ(MediationAdsManager::instance.get(), first);
    EXPECT_EQ(first->rewardedSlot.get(), slot);
    EXPECT_EQ(findObjectsOfType<MediationAdsManager>().size(), 1u);
    EXPECT_EQ(linesWith(ads.world, readyLine), 1) << "the SDK was started once";
}

TEST(MediationAdsManager, StartUpReportsEveryAdapterOnceTheSdkHasStarted) {
    struct Case {
        bool unitsReadable;
        const char* line;
    };
    for (const Case c :
         {Case{true, readyLine}, Case{false, "Adapter: SimulatedRewardedAdapter not ready."}}) {
        // The third argument holds back the first frame, so the unit file can be replaced before
        // the manager starts and reads its units.
        AdsWorld ads("fill", plainScene, true);
        if (!c.unitsReadable) ads.world.useAdUnitFile(RC_SOURCE_DIR "/tests/ads/no_such_file.json");
        ads.world.step();
        EXPECT_EQ(linesWith(ads.world, "Adapter: "), 0) << "nothing waits for the start-up";
        ads.world.stepSeconds(0.5);
        EXPECT_EQ(linesWith(ads.world, c.line), 1) << c.line;
        // Counting by the common prefix as well rules out a second report with the other wording.
        EXPECT_EQ(linesWith(ads.world, "Adapter: "), 1) << c.line;
    }
}

TEST(MediationAdsManager, TestAdsReplaceTheGameUnitWithThePublishedTestUnit) {
    for (const bool testAds : {false, true}) {
        AdsWorld ads("fill", plainScene, true);
        EXPECT_EQ(ads.manager().rewardedID, gameUnit) << "as the template sets it";
        // Set before the first frame, because the unit is chosen when the manager starts; the slot
        // then takes the same id.
        ads.manager().enableTestAds = testAds;
        ads.world.step();
        const std::string unit = testAds ? ads::MobileAds::rewardedTestUnitId() : gameUnit;
        EXPECT_EQ(ads.manager().rewardedID, unit);
        EXPECT_EQ(ads.slot().id, unit);

        Caller caller;
        ads.request(caller, 0);
        ads.world.stepSeconds(8);
        EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward})) << "test ads " << testAds;
    }
}

TEST(MediationAdsManager, ARequestReachesTheSlotAfterTwoSecondsOfRealTime) {
    // At scale 0 game time stands still, so a wait counted in game time would never end. The slot
    // must be empty at 1.95 s and filled at 2.05 s at both scales.
    for (const float timeScale : {1.0f, 0.0f}) {
        AdsWorld ads;
        ads.world.setTimeScale(timeScale);
        // No panel takes part here, so the test itself allows the video to be shown.
        ads.manager().CanShowRewarded(true);
        Caller caller;
        ads.manager().ShowRewardedVideo(caller.callback());
        EXPECT_TRUE(ads.world.logContains("In 2nd Function"));
        ads.world.stepSeconds(1.95);
        EXPECT_FALSE(ads.slot().rewarded) << "time scale " << timeScale;
        ads.world.stepSeconds(0.1);
        EXPECT_TRUE(ads.slot().rewarded) << "time scale " << timeScale;
        ads.world.stepSeconds(6);
        EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
        EXPECT_TRUE(caller.allOnFrameThread);
    }
}

// Each failed load frees the slot at once, so a second request that reached it would be heard.
TEST(MediationAdsManager, OfTwoRequestsASecondApartOnlyTheFirstReachesTheSlot) {
    AdsWorld ads("fail");
    Caller first, second;
    ads.manager().ShowRewardedVideo(first.callback());
    ads.world.stepSeconds(1);
    ads.manager().ShowRewardedVideo(second.callback());
    // Now 1.95 s after the first request and 0.95 s after the second. The next step reaches 2.05
    // s, when only the first can be due; the second would be due at 3 s, well inside the final 6
    // s.
    ads.world.stepSeconds(0.95);
    EXPECT_FALSE(ads.slot().rewarded);
    ads.world.stepSeconds(0.1);
    EXPECT_TRUE(ads.slot().rewarded) << "2 s after the first request";
    ads.world.stepSeconds(6);
    EXPECT_EQ(first.heard, (std::vector{Failed}));
    EXPECT_TRUE(second.heard.empty());
}

TEST(MediationAdsManager, AWaitingRequestIsDroppedWhenTheManagerGoes) {
    AdsWorld ads;
    ads.manager().CanShowRewarded(true);
    Caller caller;
    ads.manager().ShowRewardedVideo(caller.callback());
    // One frame leaves the request still in its 2 s wait when the manager is destroyed. The 8 s
    // afterwards are enough for a whole video, so the silence shows that the request was dropped
    // and not merely late.
    ads.world.step();
    GameObject::destroy(&ads.manager().gameObject());
    ads.world.stepSeconds(8);
    EXPECT_FALSE(MediationAdsManager::instance);
    EXPECT_TRUE(caller.heard.empty());
}

}  // namespace
}  // namespace rc::test
