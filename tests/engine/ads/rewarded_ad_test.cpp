// Rewarded adverts of the simulated network, heard as the game hears them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ad_network_control.h"
#include "tests/engine/ads/ad_listener.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Loads an advert of the game's unit in `mode` before the first frame, shows it as soon as
// it has loaded, and runs `frames` frames; returns what reached the frame thread.
std::vector<std::string> watch(const char* mode, int frames) {
    TestWorld world;
    world.setAdNetworkMode(mode);
    AdListener listener;
    auto ad = std::make_unique<ads::RewardedAd>(gameUnit);
    listener.listen(*ad);
    ad->loadAd({});
    world.step(frames);
    listener.expectHandedOverInTheSameFrame();
    EXPECT_EQ(world.object("Advert Panel"), nullptr) << mode << ": the panel is still there";
    return listener.timeline();
}

TEST(RewardedAd, EachModeReportsItsSequenceInFixedFramesEveryRun) {
    // Frames of 1/60 s: 0.6 s is frame 36; the opening comes one frame after the show, the
    // reward 5 s (300 frames) after the show, the early close 2 s (120 frames) after it.
    struct Case {
        const char* mode;
        std::vector<std::string> timeline;
    };
    const Case cases[] = {
        {"fill", {"loaded@36", "opening@37", "earned@337", "closed@337"}},
        {"close-early", {"loaded@36", "opening@37", "closed@157"}},
        {"fail", {"failed 3 No fill.@30"}},
        {"slow", {"loaded@480", "opening@481", "earned@781", "closed@781"}},
        {"no-fill", {}},
    };
    for (const auto& c : cases) {
        const auto first = watch(c.mode, 900);
        EXPECT_EQ(first, c.timeline) << c.mode;
        EXPECT_EQ(watch(c.mode, 900), first) << c.mode << ": a second run differs";
    }
}

TEST(RewardedAd, ReportsHeardInPauseAndAtAnyTimeScaleComeAtTheSameFrames) {
    for (const float scale : {0.0f, 0.0001f, 3.0f}) {
        TestWorld world;
        world.setTimeScale(scale);
        AdListener listener;
        ads::RewardedAd ad(gameUnit);
        listener.listen(ad);
        ad.loadAd({});
        world.step(400);
        EXPECT_EQ(listener.timeline(),
                  (std::vector<std::string>{"loaded@36", "opening@37", "earned@337", "closed@337"}))
            << "time scale " << scale;
    }
}

TEST(RewardedAd, AnUnknownUnitFailsToLoadSayingSo) {
    TestWorld world;
    AdListener listener;
    ads::RewardedAd ad("ca-app-pub-1111111111111111/2222222222");
    listener.listen(ad);
    ad.loadAd({});
    world.step(60);
    ASSERT_EQ(listener.timeline().size(), 1u);
    const std::string failed = listener.timeline().front();
    EXPECT_EQ(failed.rfind("failed 1 ", 0), 0u) << failed;
    EXPECT_NE(failed.find("ca-app-pub-1111111111111111/2222222222"), std::string::npos) << failed;
    EXPECT_NE(failed.find("unknown"), std::string::npos) << failed;
    EXPECT_FALSE(ad.isLoaded());
}

TEST(RewardedAd, TheTestUnitIsServedLikeTheGamesOwn) {
    TestWorld world;
    EXPECT_EQ(ads::MobileAds::rewardedTestUnitId(), testUnit);
    AdListener listener;
    ads::RewardedAd ad(ads::MobileAds::rewardedTestUnitId());
    listener.listen(ad, false);
    ad.loadAd({});
    world.step(36);
    EXPECT_EQ(listener.timeline(), std::vector<std::string>{"loaded@36"});
    EXPECT_TRUE(ad.isLoaded());
}

TEST(RewardedAd, LoadsOnceAndShowsOnlyWhenLoadedAndNotYetShown) {
    TestWorld world;
    AdListener listener;
    ads::RewardedAd ad(gameUnit);
    listener.listen(ad, false);
    ad.show();  // not loaded yet
    ad.loadAd({});
    world.step(10);
    ad.loadAd({});  // a second load starts nothing
    ad.show();      // still loading
    world.step(30);
    EXPECT_EQ(listener.timeline(), std::vector<std::string>{"loaded@36"});
    EXPECT_EQ(world.object("Advert Panel"), nullptr);

    ASSERT_TRUE(ad.isLoaded());
    ad.show();
    EXPECT_FALSE(ad.isLoaded()) << "a shown advert is no longer loaded";
    ad.show();  // already shown: no second panel
    world.step();
    EXPECT_EQ(GameObject::findAll("Advert Panel").size(), 1u);
    EXPECT_EQ(listener.timeline(), (std::vector<std::string>{"loaded@36", "opening@41"}));
}

TEST(RewardedAd, NoHandlerRunsAfterDestructionEvenForReportsAlreadyUnderWay) {
    struct Case {
        const char* when;
        int loadFrames;  ///< frames stepped after the load
        bool show;       ///< then shown (the opening falls due at once)
        int showFrames;  ///< frames stepped after the show, before the destruction
    };
    const Case cases[] = {
        {"while loading", 20, false, 0},
        {"with the opening already due", 36, true, 0},
        {"with the reward and closing already due", 36, true, 300},
    };
    for (const auto& c : cases) {
        TestWorld world;
        AdListener listener;
        auto ad = std::make_unique<ads::RewardedAd>(gameUnit);
        listener.listen(*ad, false);
        ad->loadAd({});
        world.step(c.loadFrames);
        if (c.show) ad->show();
        world.step(c.showFrames);
        const auto before = listener.heard().size();
        ad.reset();
        world.step(600);
        EXPECT_EQ(listener.heard().size(), before) << c.when;
        EXPECT_EQ(world.object("Advert Panel"), nullptr) << c.when << ": the panel stayed";
    }
}

TEST(RewardedAd, AnActionAlreadyHandedOverIsDroppedWhenItsAdvertIsDestroyedFirst) {
    TestWorld world;
    AdListener listener;
    std::unique_ptr<ads::RewardedAd> second = std::make_unique<ads::RewardedAd>(gameUnit);
    ads::RewardedAd first(gameUnit);
    std::vector<std::string> handedOver;
    // Both load in the same frame; the first's action destroys the second, whose handler has
    // already run on the network's thread and handed its action over.
    first.onAdLoaded = [&] {
        ads::MainThreadDispatcher::enqueue([&] {
            handedOver.push_back("first");
            second.reset();
        });
    };
    bool secondHandlerRan = false;
    second->onAdLoaded = [&] {
        secondHandlerRan = true;
        ads::MainThreadDispatcher::enqueue([&] { handedOver.push_back("second"); });
    };
    first.loadAd({});
    second->loadAd({});
    world.step(60);
    EXPECT_TRUE(secondHandlerRan);
    EXPECT_EQ(handedOver, std::vector<std::string>{"first"});
}

TEST(RewardedAd, EachWorldStartsWithAFreshNetwork) {
    // An advert that outlives its world, with its load report still pending on that
    // world's network.
    std::unique_ptr<ads::RewardedAd> leftOver = std::make_unique<ads::RewardedAd>(gameUnit);
    bool leftOverHeard = false;
    leftOver->onAdLoaded = [&] { leftOverHeard = true; };
    {
        TestWorld world;
        world.setAdNetworkMode("slow");
        leftOver->loadAd({});
        world.step(10);
    }
    TestWorld next;
    EXPECT_EQ(AdNetworkControl::mode(), AdNetworkMode::Fill) << "the mode carried over";
    AdListener listener;
    ads::RewardedAd ad(gameUnit);
    listener.listen(ad, false);
    ad.loadAd({});
    next.step(600);
    EXPECT_EQ(listener.timeline(), std::vector<std::string>{"loaded@36"});
    EXPECT_FALSE(leftOverHeard) << "a report of the last world's network ran";
}

TEST(RewardedAd, LoadingAndShowingOffTheFrameThreadAreRefused) {
    TestWorld world;
    AdListener listener;
    ads::RewardedAd ad(gameUnit);
    listener.listen(ad, false);
    std::thread([&] { ad.loadAd({}); }).join();
    world.step(60);
    EXPECT_TRUE(listener.timeline().empty());
    EXPECT_TRUE(world.logContains("RewardedAd::loadAd must be called on the frame thread"));
}

}  // namespace
}  // namespace rc::test
