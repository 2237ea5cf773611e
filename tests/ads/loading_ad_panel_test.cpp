#include "ads/loading_ad_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ads/ads_world.h"

namespace rc::test {
namespace {

using enum AdStatus;

constexpr double timeout = 7;

TEST(LoadingAdPanel, HidesItselfWhenCreatedAndStaysForEveryScene) {
    AdsWorld ads;
    LoadingAdPanel* panel = &ads.panel();
    EXPECT_FALSE(ads.panelShown());
    ads.world.loadSceneText(plainScene, "Level1", 3);
    ads.world.step();
    EXPECT_EQ(LoadingAdPanel::instance.get(), panel);
    EXPECT_FALSE(ads.panelShown());

    Caller caller;
    ads.request(caller, 0);
    EXPECT_TRUE(ads.panelShown());
    EXPECT_TRUE(ads.loadingTextShown());
}

TEST(LoadingAdPanel, OnlyARewardedVideoIsAskedFor) {
    AdsWorld ads;
    Caller caller;
    ads.panel().ShowAd(AdType::Interstitial, caller.callback(), true, 0);
    EXPECT_FALSE(ads.panelShown());
    EXPECT_FALSE(ads.world.logContains("In 2nd Function"));
    ads.world.stepSeconds(3);
    EXPECT_FALSE(ads.slot().rewarded);
    EXPECT_TRUE(caller.heard.empty());
}

// The time-out belongs to the shown panel: a request without it waits for the slot's own end.
TEST(LoadingAdPanel, ARequestWithoutThePanelShownHasNoTimeOut) {
    AdsWorld ads("slow");
    Caller caller;
    ads.request(caller, 0, false);
    EXPECT_FALSE(ads.panelShown());
    ads.world.stepSeconds(timeout + 0.5);
    EXPECT_TRUE(caller.heard.empty());
    ads.world.stepSeconds(8);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_FALSE(ads.panelShown());
}

TEST(LoadingAdPanel, WithoutAManagerTheCallerHearsCanceledInTheNextFrame) {
    AdsWorld ads;
    GameObject::destroy(&ads.manager().gameObject());
    ads.world.step();
    ASSERT_FALSE(MediationAdsManager::instance);

    Caller caller;
    ads.request(caller, 9);
    EXPECT_TRUE(caller.heard.empty()) << "not inside the caller's own call";
    EXPECT_FALSE(ads.panelShown());
    ads.world.step();
    EXPECT_EQ(caller.heard, (std::vector{Canceled}));
    EXPECT_TRUE(caller.allOnFrameThread);
    EXPECT_TRUE(ads.world.logContains("no advertising manager"));
    ads.world.stepSeconds(timeout + 1);
    EXPECT_EQ(caller.heard, (std::vector{Canceled}));
}

TEST(LoadingAdPanel, ThePanelHiddenFromOutsideStillTimesOutItsNextRequest) {
    AdsWorld ads("no-fill");
    Caller hidden, next;
    ads.request(hidden, 0);
    ads.world.stepSeconds(1);
    ads.panel().gameObject().setActive(false);
    ads.world.stepSeconds(timeout);
    EXPECT_TRUE(hidden.heard.empty()) << "its time-out went with the panel";

    ads.request(next, 0);
    ads.world.stepSeconds(timeout + 0.1);
    EXPECT_EQ(next.heard, (std::vector{Canceled}));
    EXPECT_FALSE(ads.panelShown());
}

TEST(LoadingAdPanel, TheCallerHearsTheTimeOutOnceTheRequestIsGivenUpEverywhere) {
    AdsWorld ads("no-fill");
    bool panelShown = true, canShow = true, slotHeld = true;
    MainMenu::videoNumber = 0;
    ads.panel().ShowAd(AdType::Rewarded, StatusCallback::Member([&](AdStatus) {
                           panelShown = ads.panelShown();
                           canShow = ads.slot().canShow;
                           slotHeld = static_cast<bool>(ads.slot().rewarded);
                       }),
                       true, 0);
    ads.world.stepSeconds(timeout + 0.1);
    EXPECT_FALSE(panelShown);
    EXPECT_FALSE(canShow);
    EXPECT_FALSE(slotHeld);
    EXPECT_FALSE(ads.panel().callBack);
}

}  // namespace
}  // namespace rc::test
