/*
 * Drives one slot directly, without the loading panel or the manager, against the simulated advert
 * network. RequestRewarded starts a load and keeps the caller's callback; the advert opens once it
 * is loaded and canShow is true, and the statuses come back in the order Loaded, Opening, Reward.
 * Since no manager is there to do it, each test sets canShow itself and moves the world's time on
 * to let loads and adverts finish.
 */
#include "ads/rewarded_video_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "tests/ads/ads_world.h"

namespace rc::test {
namespace {

using enum AdStatus;

constexpr const char* gameUnit = "ca-app-pub-7201955343721547/4817503262";
// 0.6 s to load, 5 s to watch, and a few frames for the reports.
constexpr double loadAndWatch = 6;

// The slot serves one caller at a time. The second request neither replaces the first callback nor
// waits in a queue, so the first caller hears its full sequence and the second nothing, even after
// the advert has ended.
TEST(RewardedVideoSlot, ASecondRequestWhileAnAdvertIsHeldHearsNothing) {
    AdsWorld ads;
    RewardedVideoSlot slot(gameUnit);
    slot.canShow = true;
    Caller first, second;
    slot.RequestRewarded(first.callback());
    slot.RequestRewarded(second.callback());
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_EQ(first.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_TRUE(first.allOnFrameThread);
    EXPECT_TRUE(second.heard.empty());
}

TEST(RewardedVideoSlot, ALoadedAdvertWaitsUnshownUntilItMayShow) {
    AdsWorld ads;
    RewardedVideoSlot slot(gameUnit);
    Caller caller;
    slot.RequestRewarded(caller.callback());
    // Two seconds are well past the 0.6 s load. As canShow was not set, the loaded advert is kept
    // in the slot and not opened.
    ads.world.stepSeconds(2);
    EXPECT_EQ(caller.heard, (std::vector{Loaded}));
    ASSERT_TRUE(slot.rewarded);
    EXPECT_TRUE(slot.rewarded->isLoaded());
    EXPECT_FALSE(ads.advertOnScreen());

    slot.ShowRewarded();
    ads.world.step();
    EXPECT_EQ(caller.heard, (std::vector{Loaded})) << "still not allowed";
    slot.canShow = true;
    slot.ShowRewarded();
    // No frame runs between ShowRewarded and this check, so Opening has to be reported from inside
    // the call.
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening})) << "heard before the advert shows";
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_FALSE(slot.rewarded) << "let go at its close";
}

TEST(RewardedVideoSlot, AGivenUpRequestHearsNothingMoreAndTheNextIsServed) {
    AdsWorld ads;
    RewardedVideoSlot slot(gameUnit);
    slot.canShow = true;
    Caller givenUp, next;
    slot.RequestRewarded(givenUp.callback());
    // Half of the 0.6 s load has passed, so the request is given up while the network still owes
    // an answer.
    ads.world.stepSeconds(0.3);
    slot.CancelRequest();
    EXPECT_FALSE(slot.rewarded);
    ads.world.stepSeconds(2);
    EXPECT_TRUE(givenUp.heard.empty()) << "the load under way is never heard";
    EXPECT_FALSE(ads.advertOnScreen());

    slot.RequestRewarded(next.callback());
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_EQ(next.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_TRUE(givenUp.heard.empty());
}

TEST(RewardedVideoSlot, ASlotThatGoesWithALoadUnderWayIsNeverCalledBack) {
    AdsWorld ads;
    auto slot = std::make_unique<RewardedVideoSlot>(gameUnit);
    slot->canShow = true;
    Caller caller;
    slot->RequestRewarded(caller.callback());
    ads.world.stepSeconds(0.3);
    // The slot is destroyed in the middle of the load. The answer that would arrive about 0.3 s
    // later must not reach the slot or its caller, nor open the advert.
    slot.reset();
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_TRUE(caller.heard.empty());
    EXPECT_FALSE(ads.advertOnScreen());
}

// The slot is idle when the chain hears the end, so a chain that asks again is served.
TEST(RewardedVideoSlot, AChainThatAsksAgainWhenItHearsTheEndIsServed) {
    AdsWorld ads("fail");
    RewardedVideoSlot slot(gameUnit);
    slot.canShow = true;
    Caller retry;
    Caller first;
    // The added step runs after the caller has noted the status and acts on Failed alone. It asks
    // again from inside the callback, which works only if the slot let go of the failed request
    // before reporting it.
    slot.RequestRewarded(first.callback().then([&](AdStatus status) {
        if (status != Failed) return;
        ads.world.setAdNetworkMode("fill");
        slot.RequestRewarded(retry.callback());
    }));
    ads.world.stepSeconds(1);
    EXPECT_EQ(first.heard, (std::vector{Failed}));
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_EQ(retry.heard, (std::vector{Loaded, Opening, Reward}));
}

TEST(RewardedVideoSlot, TheRewardRaisesTheDispatchersEventBeforeTheCallerHearsIt) {
    AdsWorld ads;
    SaveStore::setInt(keys::TotalCoins, 0);
    MainMenu::videoNumber = 9;
    RewardedVideoSlot slot(gameUnit);
    slot.canShow = true;
    // Starts at -1 so that a reward never heard is told apart from one heard with the balance
    // still at 0. Reading 100 inside the callback proves that the coins were paid first.
    int coinsWhenHeard = -1;
    slot.RequestRewarded(StatusCallback::Member([&](AdStatus status) {
        if (status == Reward) coinsWhenHeard = SaveStore::getInt(keys::TotalCoins);
    }));
    ads.world.stepSeconds(loadAndWatch);
    EXPECT_EQ(coinsWhenHeard, 100);
}

TEST(RewardedVideoSlot, WithoutADispatcherTheRewardIsStillReported) {
    struct Case {
        const char* name;
        void (*remove)(RewardedOnComplete&);
    };
    // Either the dispatcher's object is gone, or it stays but its event has no calls left. In both
    // cases the caller still hears Reward, while the balance stays 0 because nobody grants the
    // coins.
    const Case cases[] = {
        {"no dispatcher", [](RewardedOnComplete& d) { GameObject::destroy(&d.gameObject()); }},
        {"no listener", [](RewardedOnComplete& d) { d.onUserEarnedReward.calls.clear(); }},
    };
    for (const Case& c : cases) {
        AdsWorld ads;
        SaveStore::setInt(keys::TotalCoins, 0);
        MainMenu::videoNumber = 9;
        c.remove(*RewardedOnComplete::instance);
        // Gives the removal of the dispatcher a frame to take effect before the slot is used.
        ads.world.step();
        RewardedVideoSlot slot(gameUnit);
        slot.canShow = true;
        Caller caller;
        slot.RequestRewarded(caller.callback());
        ads.world.stepSeconds(loadAndWatch);
        EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward})) << c.name;
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 0) << c.name;
    }
}

}  // namespace
}  // namespace rc::test
