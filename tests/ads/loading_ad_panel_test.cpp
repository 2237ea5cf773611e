/*
 * Tests the loading panel from the caller's side: a request goes in through `ShowAd`, simulated
 * time is stepped, and the statuses heard, the panel's visibility and the "no video" notice are
 * checked. The network mode given to `AdsWorld` decides how the request ends. Most waits are
 * chosen to fall just past a limit, such as the panel's time-out, so changing a delay in the
 * advertising code means changing the steps here.
 */
#include "ads/loading_ad_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/ads/ads_world.h"

namespace rc::test {
namespace {

using enum AdStatus;

// Seconds a shown request waits before the panel gives it up. The tests step a little further, so
// that the length of a frame does not decide the result.
constexpr double timeout = 7;

TEST(LoadingAdPanel, HidesItselfWhenCreatedAndStaysForEveryScene) {
    AdsWorld ads;
    LoadingAdPanel* panel = &ads.panel();
    EXPECT_FALSE(ads.panelShown());
    // A scene change removes objects that are not kept, so finding the same pointer afterwards
    // shows that the panel survived and was not replaced.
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
    // The manager logs "In 2nd Function" when it takes a request, so the missing line shows that
    // this one never got there. The 3 s that follow outlast the manager's 2 s wait, after which a
    // request would have filled the slot.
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
    // At 7.5 s a shown panel would have cancelled. By 15.5 s in all, the slow video has loaded,
    // played and paid its reward.
    ads.world.stepSeconds(timeout + 0.5);
    EXPECT_TRUE(caller.heard.empty());
    ads.world.stepSeconds(8);
    EXPECT_EQ(caller.heard, (std::vector{Loaded, Opening, Reward}));
    EXPECT_FALSE(ads.panelShown());
}

TEST(LoadingAdPanel, WithoutAManagerTheCallerHearsCanceledInTheNextFrame) {
    AdsWorld ads;
    GameObject::destroy(&ads.manager().gameObject());
    // The frame lets the destruction take effect; the assertion makes sure the request below
    // really finds no manager.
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
    // Steps past the time-out to show that the request already answered is not cancelled a second
    // time.
    ads.world.stepSeconds(timeout + 1);
    EXPECT_EQ(caller.heard, (std::vector{Canceled}));
}

TEST(LoadingAdPanel, ThePanelHiddenFromOutsideStillTimesOutItsNextRequest) {
    // In this mode no status comes from the network within the test, so whatever the callers hear
    // can only come from the time-out.
    AdsWorld ads("no-fill");
    Caller hidden, next;
    ads.request(hidden, 0);
    ads.world.stepSeconds(1);
    ads.panel().gameObject().setActive(false);
    ads.world.stepSeconds(timeout);
    EXPECT_TRUE(hidden.heard.empty()) << "its time-out went with the panel";

    ads.request(next, 0);
    // The second request gets its full 7 s, counted from its own start and not from that of the
    // hidden one.
    ads.world.stepSeconds(timeout + 0.1);
    EXPECT_EQ(next.heard, (std::vector{Canceled}));
    EXPECT_FALSE(ads.panelShown());
}

TEST(LoadingAdPanel, TheCallerHearsTheTimeOutOnceTheRequestIsGivenUpEverywhere) {
    AdsWorld ads("no-fill");
    // Each flag starts as the opposite of what is expected, so the test also fails if the callback
    // never runs. The values are taken inside the callback because a check after the step could
    // not tell whether the clean-up came before or after the caller was told.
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

bool noticeShown(const AdsWorld& ads) {
    // A world where no notice was made gives nullptr, which counts as not shown.
    const GameObject* notice = ads.world.object("No Video Notice");
    return notice && notice->activeInHierarchy();
}

// Whatever way no video comes, the player is told for a moment; a video that comes, even
// one closed early, needs no notice.
TEST(LoadingAdPanel, SaysForAMomentThatNoVideoCame) {
    struct Case {
        const char* mode;
        double heardBy;
        bool notice;
    };
    // `heardBy` is the time by which the caller must have heard something. A failed or filled load
    // is known by 3 s, after the manager's 2 s wait; "no-fill" and "slow" end only with the
    // time-out, at 7.1 s; "close-early" gets 6 s, so that the closing is covered as well.
    const Case cases[] = {{"fail", 3, true},
                          {"no-fill", timeout + 0.1, true},
                          {"slow", timeout + 0.1, true},
                          {"fill", 3, false},
                          {"close-early", 6, false}};
    for (const auto& c : cases) {
        AdsWorld ads(c.mode);
        Caller caller;
        ads.request(caller, 0);
        ads.world.stepSeconds(c.heardBy);
        ASSERT_FALSE(caller.heard.empty()) << c.mode;
        EXPECT_EQ(noticeShown(ads), c.notice) << c.mode;
        if (!c.notice) continue;
        const Transform* label =
            ads.world.object("No Video Notice")->transform().find("Plate/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject().getComponent<Text>()->text, "No video available right now");
        // The notice lasts 2 s. It may have appeared some time before this step, so 2.1 s more is
        // enough in every case.
        ads.world.stepSeconds(2.1);
        EXPECT_FALSE(noticeShown(ads)) << c.mode << ": gone after 2 s";
    }
}

TEST(LoadingAdPanel, SaysNoVideoCameWithoutAManagerButNotForARequestItDoesNotShow) {
    // The request fails for its caller as usual; only the notice is left out, since the player was
    // never shown a wait.
    AdsWorld quiet("fail");
    Caller unseen;
    quiet.request(unseen, 0, false);
    quiet.world.stepSeconds(3);
    EXPECT_EQ(unseen.heard, (std::vector{Failed}));
    EXPECT_FALSE(noticeShown(quiet));

    AdsWorld ads;
    GameObject::destroy(&ads.manager().gameObject());
    ads.world.step();
    Caller caller;
    ads.request(caller, 0);
    ads.world.step();
    EXPECT_EQ(caller.heard, (std::vector{Canceled}));
    EXPECT_TRUE(noticeShown(ads));
}

}  // namespace
}  // namespace rc::test
