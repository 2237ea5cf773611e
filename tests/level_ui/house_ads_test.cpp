// The house-ad banners on the level's panels open their own placements' addresses.

#include <gtest/gtest.h>

#include "engine/device/device_control.h"
#include "level_ui/in_game_ui.h"
#include "platform/device.h"
#include "services/i_internet_connect.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

TEST(HouseAds, EachPanelsBannerOpensItsOwnPlacement) {
    struct Case {
        // Each row sets one of the three member pointers and leaves the others null, so a pass
        // raises a single panel and the tap by name can only meet that panel's banner.
        Ref<GameObject> InGameUIPause::*pausePanel;
        Ref<GameObject> InGameUICompletion::*completionPanel;
        Ref<GameObject> InGameUIFailure::*failurePanel;
        const char* placement;
    };
    const Case cases[] = {
        {&InGameUIPause::PauseUi, nullptr, nullptr, "ads.BrindlePauseBanner"},
        {&InGameUIPause::PauseUi2, nullptr, nullptr, "ads.BrindlePauseBanner"},
        {nullptr, &InGameUICompletion::GameCompleteUI, nullptr, "ads.BrindleCompleteBanner"},
        {nullptr, nullptr, &InGameUIFailure::GameOverUi2, "ads.BrindleFailBanner"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // The log of opened addresses is static, so it is cleared for each row; the count of one
        // below then covers this row's tap alone.
        DeviceControl::reset();
        I_InternetConnect::isInternetAvailable = true;
        world.loadScene(3);
        world.step();
        InGameUI& ui = *InGameUI::instance;
        if (c.pausePanel) (ui.*c.pausePanel)->setActive(true);
        if (c.completionPanel) (ui.*c.completionPanel)->setActive(true);
        if (c.failurePanel) (ui.*c.failurePanel)->setActive(true);
        world.inject(tapEvent("House Ad Banner"));
        world.step(2);
        // The exact count also catches a tap answered twice, and stopping here on an empty log
        // keeps the index below from reading past the end.
        ASSERT_EQ(DeviceControl::openedUrls().size(), 1u) << c.placement;
        EXPECT_EQ(DeviceControl::openedUrls()[0], Links::url(c.placement));
    }
    DeviceControl::reset();
}

}  // namespace
}  // namespace rc::test
