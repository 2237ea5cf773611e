/*
 * Tests the house ads against the simulated device, which records the addresses it is asked to
 * open instead of opening them. The scene holds only the ads controller, so each test sets the
 * online flag itself.
 */
#include "ads/local_ads_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/device_control.h"
#include "platform/device.h"
#include "services/i_internet_connect.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The device's record is static and would carry over from one test to the next, so it is cleared
// both before the scene loads and when the fixture goes.
struct HouseAds {
    TestWorld world;
    HouseAds() {
        DeviceControl::reset();
        world.loadSceneText(R"({"objects": [{"name": "Ads", "components": [
            {"class": "LocalAdsController"}]}]})");
        world.step();
    }
    ~HouseAds() { DeviceControl::reset(); }
    LocalAdsController& ads() const { return *LocalAdsController::Instance; }
};

TEST(LocalAdsController, TwoPlacementsOfOneAppOpenItsPageWithTheirOwnReferrers) {
    HouseAds h;
    I_InternetConnect::isInternetAvailable = true;
    h.ads().BrindleFailBanner();
    h.ads().BrindlePauseBanner();
    const auto& opened = DeviceControl::openedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], Links::url("ads.BrindleFailBanner"));
    EXPECT_EQ(opened[1], Links::url("ads.BrindlePauseBanner"));
    EXPECT_NE(opened[0], opened[1]);
    // The closing "&" pins the whole id and shows that more parameters follow: both addresses lead
    // to the same page and differ elsewhere.
    const std::string page = "id=com.ricochetworks.brindle&";
    EXPECT_NE(opened[0].find(page), std::string::npos);
    EXPECT_NE(opened[1].find(page), std::string::npos);
}

TEST(LocalAdsController, OfflineAtStartNothingOpensAndOnlyHttpsEverDoes) {
    HouseAds h;
    h.ads().VantorIcon();
    EXPECT_TRUE(DeviceControl::openedUrls().empty()) << "offline when the app started";
    // Goes online first, so that being offline cannot be what keeps these addresses, the empty one
    // included, from opening.
    I_InternetConnect::isInternetAvailable = true;
    for (const char* address :
         {"http://example.com/app", "market://details?id=x", "", "javascript:x"})
        LocalAdsController::OpenGameLink(address);
    EXPECT_TRUE(DeviceControl::openedUrls().empty());
}

}  // namespace
}  // namespace rc::test
