/*
 * Exercises the device services that game code reaches through Share, Network and Display, with
 * DeviceControl as the test's side of them. A test sets a condition or a replacement value on
 * DeviceControl, calls the service, then reads the record, the notice or the value back. That
 * state outlives a single test, so the fixture resets it both before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/device/device_control.h"
#include "platform/device.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

class DeviceServices : public testing::Test {
protected:
    void SetUp() override { DeviceControl::reset(); }
    void TearDown() override { DeviceControl::reset(); }
    test::TestWorld world_;
};

TEST_F(DeviceServices, HeadlessSharingIsRecordedWithSubjectAndTitle) {
    Share::shareText("https://example.com/game", "Play this", "Share Via");
    ASSERT_EQ(DeviceControl::sharedTexts().size(), 1u);
    const auto& shared = DeviceControl::sharedTexts()[0];
    EXPECT_EQ(shared.text, "https://example.com/game");
    EXPECT_EQ(shared.subject, "Play this");
    EXPECT_EQ(shared.chooserTitle, "Share Via");
    EXPECT_FALSE(DeviceControl::shareNotice());
}

TEST_F(DeviceServices, InAWindowTheTextGoesToTheClipboardWithANoticeForAWhile) {
    std::string clipboard;
    // The callback stands in for the system clipboard, and its result reports success. It writes
    // to a local by reference, so nothing may be shared after this test body ends.
    DeviceControl::setWindowed(true, [&](const std::string& text) {
        clipboard = text;
        return true;
    });
    world_.step();
    Share::shareText("the link");
    EXPECT_EQ(clipboard, "the link");
    ASSERT_TRUE(DeviceControl::shareNotice());
    // The notice is still up after 2 s and gone after 3 s, which bounds its life without fixing
    // the exact moment.
    world_.stepSeconds(2.0);
    EXPECT_TRUE(DeviceControl::shareNotice());
    world_.stepSeconds(1.0);
    EXPECT_FALSE(DeviceControl::shareNotice());
}

TEST_F(DeviceServices, AClipboardFailureShowsNoNotice) {
    DeviceControl::setWindowed(true, [](const std::string&) { return false; });
    Share::shareText("the link");
    EXPECT_FALSE(DeviceControl::shareNotice());
    EXPECT_TRUE(world_.logContains("could not put the shared text on the clipboard"));
}

TEST_F(DeviceServices, ReachabilityIsMeasuredOnceUnlessReplaced) {
    // The measured value depends on the machine, so it is compared with itself and not with a
    // constant.
    const auto first = Network::reachability();
    EXPECT_EQ(Network::reachability(), first);
    DeviceControl::setReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::reachability(), NetworkReachability::NotReachable);
    // An empty optional removes the replacement, and the value measured first comes back.
    DeviceControl::setReachability(std::nullopt);
    EXPECT_EQ(Network::reachability(), first);
}

TEST_F(DeviceServices, DisplayMetricsDefaultToTheReferenceScreen) {
    EXPECT_EQ(Display::metrics().width, 1280);
    EXPECT_EQ(Display::metrics().height, 720);
    DeviceControl::setDisplayMetrics({1920, 1080, 96.0f});
    EXPECT_EQ(Display::metrics().width, 1920);
    EXPECT_FLOAT_EQ(Display::metrics().dpi, 96.0f);
}

}  // namespace
}  // namespace rc
