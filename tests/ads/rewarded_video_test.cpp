// A rewarded video from the caller's request to the reward, through the loading panel, the
// manager, the slot and the simulated network.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/device_control.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/ads/ads_world.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"

namespace rc::test {
namespace {

using enum AdStatus;

// The reward selector that adds 100 coins; tests that pass 0 instead are about the advert and the
// panel and pay nothing.
constexpr int menuCoinGift = 9;
// 2 s before the load, 0.6 s to load, 5 s to watch, and a few frames for the reports.
constexpr double wholeVideo = 8;
constexpr double timeout = 7;

// A run with a window: the viewer, not the advert, decides when the advert closes.
struct Windowed {
    // The windowed setting belongs to the device and not to the test's world, so the destructor
    // resets it however the test ends. Otherwise later tests would run in a window as well.
    Windowed() { DeviceControl::setWindowed(true); }
    ~Windowed() { DeviceControl::reset(); }
};

TEST(RewardedVideo, EachOutcomeReachesTheCallerInOrderAndClosesThePanel) {
    struct Case {
        const char* mode;
        std::vector<AdStatus> heard;
        int coins;
    };
    // Only a video watched to the end pays, 10 to 110. Closing early is heard as Closed after
    // Opening, and a failed load as Failed. With "no-fill" and "slow" nothing usable arrives in
    // time, so the caller hears Canceled from the time-out.
    const Case cases[] = {
        {"fill", {Loaded, Opening, Reward}, 110},
        {"close-early", {Loaded, Opening, Closed}, 10},
        {"fail", {Failed}, 10},
        {"no-fill", {Canceled}, 10},
        {"slow", {Canceled}, 10},
    };
    for (const Case& c : cases) {
        AdsWorld ads(c.mode);
        SaveStore::setInt(keys::TotalCoins, 10);
        Caller caller;
        ads.request(caller, menuCoinGift);
        EXPECT_TRUE(ads.panelShown()) << c.mode;
        EXPECT_TRUE(ads.loadingTextShown()) << c.mode;

        // Long enough for both ends: the whole video takes up to 8 s and the time-out comes at 7
        // s.
        ads.world.stepSeconds(12);
        EXPECT_EQ(caller.heard, c.heard) << c.mode;
        EXPECT_TRUE(caller.allOnFrameThread) << c.mode;
        EXPECT_FALSE(ads.panelShown()) << c.mode;
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.coins) << c.mode;
        EXPECT_FALSE(ads.slot().rewarded) << c.mode << ": the slot is free for the next request";
        EXPECT_FALSE(ads.advertOnScreen()) << c.mode;
    }
}

// The loop stops in the very frame in which the third status is heard, so the checks after it
// prove that balance, counters and panel are all up to date by then, with no further frame needed.
TEST(RewardedVideo, TheMenuCoinTextsShowTheNewBalanceWhenTheRewardArrives) {
    AdsWorld ads("fill", fixtureScene("menu/menu"));
    SaveStore::setInt(keys::TotalCoins, 5);
    Caller caller;
    ads.request(caller, menuCoinGift);
    const auto counter = [&ads](const char* name) {
        return ads.world.object(name)->getComponent<Text>()->text;
    };
    while (caller.heard.size() < 3) ads.world.step();

    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 105);
    EXPECT_EQ(counter("TotalCoinsText0"), "105") << "in the frame of the reward";
    EXPECT_EQ(counter("TotalCoinsText1"), "105");
    EXPECT_FALSE(ads.panelShown());
}

TEST(RewardedVideo, ThePanelHidesItsTextWhenTheAdvertOpensAndItselfAtTheReward) {
    AdsWorld ads;
    Caller caller;
    ads.request(caller, 0);
    while (caller.heard.size() < 2) ads.world.step();
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening}));
    EXPECT_TRUE(ads.panelShown());
    EXPECT_FALSE(ads.loadingTextShown());
    EXPECT_TRUE(ads.advertOnScreen());

    // This takes the run beyond 7 s from the request, when the time-out would have added Canceled,
    // and past the end of the 5 s advert.
    ads.world.stepSeconds(timeout);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}))
        << "the time-out was stopped when the advert loaded, and the close is not reported";
}

TEST(RewardedVideo, APausedGameStillTimesOutAfterSevenSecondsOfRealTime) {
    AdsWorld ads("no-fill");
    // With the time scale at 0 game time stands still. The checks at 6.9 s and 7.1 s enclose the
    // time-out, which therefore has to count real time.
    ads.world.setTimeScale(0);
    Caller caller;
    ads.request(caller, menuCoinGift);
    ads.world.stepSeconds(timeout - 0.1);
    EXPECT_TRUE(caller.heard.empty());
    EXPECT_TRUE(ads.panelShown());

    ads.world.stepSeconds(0.2);
    EXPECT_EQ(caller.heard, (std::vector{Canceled}));
    EXPECT_FALSE(ads.panelShown());
    // Permission to show is taken back with the time-out, so an advert cannot open for a caller
    // who was already told Canceled.
    EXPECT_FALSE(ads.slot().canShow);
}

TEST(RewardedVideo, APausedGameStillGetsItsVideoAndReward) {
    AdsWorld ads;
    SaveStore::setInt(keys::TotalCoins, 0);
    ads.world.setTimeScale(0);
    Caller caller;
    ads.request(caller, menuCoinGift);
    // The checks at 1.9 s and 2.1 s enclose the manager's wait, again with game time stopped.
    ads.world.stepSeconds(1.9);
    EXPECT_FALSE(ads.slot().rewarded) << "the manager waits 2 s before it asks the slot";
    ads.world.stepSeconds(0.2);
    EXPECT_TRUE(ads.slot().rewarded) << "the wait is in real time";

    ads.world.stepSeconds(wholeVideo);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100);
}

// An advert that would load after its request timed out is given up with the request, so it
// never shows and the next request is served.
TEST(RewardedVideo, ARequestAfterATimeOutIsServed) {
    for (const char* mode : {"slow", "no-fill"}) {
        AdsWorld ads(mode);
        SaveStore::setInt(keys::TotalCoins, 0);
        Caller late;
        ads.request(late, menuCoinGift);
        ads.world.stepSeconds(timeout + 0.1);
        EXPECT_EQ(late.heard, (std::vector{Canceled})) << mode;
        EXPECT_FALSE(ads.slot().rewarded) << mode << ": the advert was let go at once";

        // Now 12.1 s after the request, which leaves the slow network time to answer. The answer
        // must find no listener and open nothing.
        ads.world.stepSeconds(5);
        EXPECT_EQ(late.heard, (std::vector{Canceled})) << mode << ": no late load is heard";
        EXPECT_FALSE(ads.advertOnScreen()) << mode;

        ads.world.setAdNetworkMode("fill");
        Caller next;
        ads.request(next, menuCoinGift);
        ads.world.stepSeconds(wholeVideo);
        EXPECT_EQ(next.heard, (std::vector{Loaded, Opening, Reward})) << mode;
        EXPECT_EQ(late.heard, (std::vector{Canceled})) << mode;
        // The first request chose the same gift, so a balance of 200 would mean that it had been
        // paid as well.
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100) << mode << ": paid once";
    }
}

// In a window the viewer closes the advert when they like, after the reward; the time-out of a
// request made meanwhile must not take the advert from under them.
TEST(RewardedVideo, ATimeOutLeavesAnAdvertOnTheScreenToItsClose) {
    AdsWorld ads;
    const Windowed windowed;
    Caller watching;
    ads.request(watching, 0);
    while (watching.heard.size() < 3) ads.world.step();
    EXPECT_EQ(watching.heard, (std::vector{Loaded, Opening, Reward}));
    Caller second;
    // The slot still holds the first advert, so this request cannot be served and is canceled at 7
    // s. Canceling it may only give up a load, never an advert that is showing.
    ads.request(second, 0);
    ads.world.stepSeconds(timeout + 0.1);
    EXPECT_EQ(second.heard, (std::vector{Canceled}));
    EXPECT_TRUE(ads.advertOnScreen());
    EXPECT_TRUE(ads.slot().rewarded);

    ads.world.inject(tapEvent("Close Advert"));
    // The tap needs a few frames to be handled and for the close to travel back to the slot.
    ads.world.step(3);
    EXPECT_FALSE(ads.advertOnScreen());
    EXPECT_FALSE(ads.slot().rewarded) << "the close freed the slot";
}

TEST(RewardedVideo, AVideoAskedForInOneSceneStillPaysInTheNext) {
    AdsWorld ads;
    SaveStore::setInt(keys::TotalCoins, 0);
    Caller caller;
    ads.request(caller, menuCoinGift);
    // One second in, the manager is still in its 2 s wait and has not asked the slot for anything.
    // The wait, the panel and the caller's callback all have to survive the scene change that
    // follows.
    ads.world.stepSeconds(1);
    ads.world.loadSceneText(plainScene, "Level1", 3);
    ads.world.stepSeconds(wholeVideo);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100);
    EXPECT_FALSE(ads.panelShown());
}

}  // namespace
}  // namespace rc::test
