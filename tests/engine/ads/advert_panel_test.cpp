// The advert over the game: its texts, its real-time countdown and its close button.

#include "engine/ads/advert_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/mixer_state.h"
#include "engine/device/device_control.h"
#include "platform/ui.h"
#include "tests/engine/ads/ad_listener.h"
#include "tests/kit/input_events.h"
#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

using Timeline = std::vector<std::string>;

// A world whose one advert loads at frame 36 and is shown at once.
struct Viewing {
    // The advert is requested before the first step, so the frame numbers the tests expect count
    // from the start of the world. The replay's events are moved into the world, which plays them
    // at their own frames.
    explicit Viewing(std::vector<ReplayEvent> replay = {})
        : world(RC_CONTENT_DIR, std::move(replay)) {
        listener.listen(ad);
        ad.loadAd({});
    }
    // A missing object gives "(none)", so a comparison fails with a readable text instead of a
    // null dereference. An object that does exist must carry a Text component.
    std::string text(const char* object) const {
        GameObject* o = world.object(object);
        return o ? o->getComponent<Text>()->text : "(none)";
    }
    bool shown() const { return world.object("Advert Panel") != nullptr; }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // advert is made and until after it is gone.
    TestWorld world;
    AdListener listener;
    ads::RewardedAd ad{gameUnit};
};

TEST(AdvertPanel, CountsFiveSecondsOfRealTimeDownEvenWhileTheGameIsPaused) {
    Viewing v;
    // Game time stands still for the whole test, so a countdown that used scaled time would never
    // leave 5.
    v.world.setTimeScale(0);
    v.world.step(36);
    // The checks below dereference the panel's objects, so the test has to stop here if there is
    // no panel.
    ASSERT_TRUE(v.shown());
    EXPECT_EQ(v.text("Advert Title"), "Advertisement");
    EXPECT_EQ(v.text("Advert Countdown"), "Reward in 5");
    GameObject* close = v.world.object("Close Advert");
    ASSERT_NE(close, nullptr) << "the close button is there from the start";
    EXPECT_NE(close->getComponent<Button>(), nullptr);
    EXPECT_EQ(v.text("Close Advert Label"), "Close");
    EXPECT_EQ(v.world.object("Advert Panel")->getComponent<Canvas>()->sortingOrder, 1000);
    EXPECT_EQ(v.world.object("Advert Background")->getComponent<Image>()->color.a, 1)
        << "nothing of the game shows through the advert";

    // Sixty frames make one second. The panel appears in frame 36, so these checks fall on frames
    // 96, 156, 216 and 276.
    const std::pair<int, const char*> seconds[] = {
        {60, "Reward in 4"}, {60, "Reward in 3"}, {60, "Reward in 2"}, {60, "Reward in 1"}};
    for (const auto& [frames, text] : seconds) {
        v.world.step(frames);
        EXPECT_EQ(v.text("Advert Countdown"), text) << "frame " << Time::frameCount();
    }
    // This reaches frame 335, just before the five seconds are over, and nothing new has been
    // reported.
    v.world.step(59);
    EXPECT_EQ(v.listener.timeline(), (Timeline{"loaded@36", "opening@37"}));
    // The panel's 300 frames end at 336 and the reports come one frame later, at 337, just as the
    // opening at 36 is reported at 37.
    v.world.step(2);
    EXPECT_EQ(v.listener.timeline(),
              (Timeline{"loaded@36", "opening@37", "earned@337", "closed@337"}));
    EXPECT_FALSE(v.shown()) << "headless, the panel closes itself at the end";
    v.listener.expectHandedOverInTheSameFrame();
}

TEST(AdvertPanel, AReplayedTapOnCloseBeforeTheEndClosesWithoutReward) {
    // The tap is timed well inside the countdown, which runs until frame 336.
    Viewing v(parseReplay("100 tap Close Advert\n").events);
    v.world.step(101);
    EXPECT_FALSE(v.shown()) << "the click closes it at once";
    // Runs far past the frame in which the reward would have come, to show that closing early
    // cancels it for good.
    v.world.step(600);
    EXPECT_EQ(v.listener.timeline(), (Timeline{"loaded@36", "opening@37", "closed@102"}));
}

TEST(AdvertPanel, InAWindowTheRewardWaitsForTheViewerToClose) {
    // Windowed mode is set before the world is built. It is not part of the world, so the test
    // resets it at the end, and it uses only EXPECT checks so that a failure cannot skip that
    // reset.
    DeviceControl::setWindowed(true);
    Viewing v;
    v.world.step(336);
    EXPECT_EQ(v.text("Advert Countdown"), "Reward earned");
    // Ten more seconds go by without a close: in a window the panel does not close by itself as it
    // does headless.
    v.world.step(600);
    EXPECT_TRUE(v.shown());
    EXPECT_EQ(v.listener.timeline(), (Timeline{"loaded@36", "opening@37", "earned@337"}));
    v.world.inject(tapEvent("Close Advert"));
    // The tap is injected after frame 936, and the close is reported within these three frames, at
    // 939.
    v.world.step(3);
    EXPECT_FALSE(v.shown());
    EXPECT_EQ(v.listener.timeline(),
              (Timeline{"loaded@36", "opening@37", "earned@337", "closed@939"}));
    DeviceControl::reset();
}

TEST(AdvertPanel, StaysAcrossSceneLoadsUntilItCloses) {
    Viewing v;
    v.world.step(40);
    // The new scene replaces the old one at frame 40, while the advert is up; its reports must
    // still come at their usual frames.
    v.world.loadSceneText(R"({"objects": [{"name": "Other Scene"}]})", "Other");
    EXPECT_TRUE(v.shown()) << "a scene load took the advert away";
    v.world.step(300);
    EXPECT_EQ(v.listener.timeline(),
              (Timeline{"loaded@36", "opening@37", "earned@337", "closed@337"}));
}

TEST(AdvertPanel, CoversTheGameUntilItHasGone) {
    Viewing v;
    // The button is stretched over its whole canvas, so a tap on it lies under the advert. The
    // canvas has sorting order 50 against the panel's 1000.
    v.world.loadSceneText(R"({"objects": [
        {"name": "Game Canvas", "components": [{"class": "Canvas", "fields": {"sortingOrder": 50}}],
         "children": [{"name": "Game Button", "components": [
            {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "sizeDelta": [0, 0]}},
            {"class": "Image"},
            {"class": "Button", "fields": {"onClick": [{"target": {"ref": "p"}, "class": "Probe",
                                                        "op": "Tick"}]}}]}]},
        {"name": "P", "components": [{"class": "Probe", "id": "p", "fields": {"label": "p"}}]}]})");
    v.world.step(40);
    v.world.inject(tapEvent("Game Button"));
    v.world.step(3);
    EXPECT_TRUE(probeCalls({"Tick"}).empty()) << "a press went through the advert";
    v.world.step(300);
    ASSERT_FALSE(v.shown());
    // The same tap now gets through, which proves that the button works and that the panel was
    // what blocked the first one.
    v.world.inject(tapEvent("Game Button"));
    v.world.step(3);
    EXPECT_EQ(probeCalls({"Tick"}), std::vector<std::string>{"p.Tick"});
}

TEST(AdvertPanel, TheGameLosesTheFocusAndItsSoundWhileItIsShown) {
    Viewing v;
    v.world.loadSceneText(
        R"({"objects": [{"name": "P", "components": [{"class": "Probe", "fields": {"label": "p"}}]}]})");
    v.world.step(40);
    ASSERT_TRUE(v.shown());
    // The probe records both calls, so the single "p.blur" shows that the focus was lost once and
    // has not come back yet.
    EXPECT_EQ(probeCalls({"blur", "focus"}), std::vector<std::string>{"p.blur"});
    EXPECT_TRUE(MixerState::get().silent());
    v.world.step(300);
    ASSERT_FALSE(v.shown());
    EXPECT_EQ(probeCalls({"blur", "focus"}), (std::vector<std::string>{"p.blur", "p.focus"}));
    EXPECT_FALSE(MixerState::get().silent());
}

TEST(AdvertPanel, OneThatNoAdvertOpenedGoesWithAnError) {
    TestWorld world;
    // The panel is placed by a scene, with no advert behind it to report to; it removes its own
    // object instead of staying over the game.
    world.loadSceneText(R"({"objects": [{"name": "Stray", "components": [
        {"class": "AdvertPanel"}]}]})");
    world.step(2);
    EXPECT_EQ(world.object("Stray"), nullptr);
    EXPECT_TRUE(world.logContains("only a rewarded advert opens one"));
}

}  // namespace
}  // namespace rc::test
