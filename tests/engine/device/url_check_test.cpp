/*
 * Checks which addresses are accepted for opening and what happens to the ones that are not. The
 * table calls urlRefusal directly, while the OpenUrl tests go through Application::openURL and
 * look at the addresses DeviceControl recorded and at the world's log. The world runs headless, so
 * an accepted address is recorded and logged instead of opened.
 */
#include "engine/device/url_check.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/device/device_control.h"
#include "platform/device/application.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

struct UrlCase {
    const char* url;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the address for a parameter
// instead of the struct's raw bytes.
void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << '"' << c.url << '"';
}

class UrlTable : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlTable, AcceptsOnlyPlainWebAddresses) {
    const auto& c = GetParam();
    // urlRefusal returns an empty optional for an accepted address, hence the negation before
    // comparing.
    EXPECT_EQ(!urlRefusal(c.url).has_value(), c.accepted) << c.url;
}

// Accepted rows show that the scheme may be in capitals and that a port, query, fragment and & may
// appear. Refused rows cover a missing or different scheme, an empty host, a host starting with a
// hyphen, and quotes, spaces, line breaks, backslashes and shell characters after a valid host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlTable,
    testing::Values(
        UrlCase{"https://play.google.com/store/apps/details?id=com.a.b&referrer=x%3Dy", true},
        UrlCase{"http://example.com", true}, UrlCase{"HTTPS://Example.com/Path#top", true},
        UrlCase{"https://example.com:8443/a/b?c=d", true}, UrlCase{"", false},
        UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
        UrlCase{"ftp://example.com", false}, UrlCase{"example.com", false},
        UrlCase{"https://", false}, UrlCase{"https:///path", false},
        UrlCase{"https://-oProxyCommand=x", false}, UrlCase{"https://example.com/;rm -rf ~", false},
        UrlCase{"https://example.com/$(reboot)", false}, UrlCase{"https://example.com/`id`", false},
        UrlCase{"https://example.com/a|b", false}, UrlCase{"https://example.com/a'b", false},
        UrlCase{"https://example.com/a\"b", false}, UrlCase{"https://example.com/a>b", false},
        UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/a\nb", false},
        UrlCase{"https://example.com/a\\b", false}));

class OpenUrl : public testing::Test {
protected:
    void SetUp() override { DeviceControl::reset(); }
    void TearDown() override { DeviceControl::reset(); }
    test::TestWorld world_;
};

TEST_F(OpenUrl, HeadlessRecordsAnAcceptedAddressAndOpensNothing) {
    EXPECT_TRUE(Application::openURL("https://example.com/privacy"));
    EXPECT_EQ(DeviceControl::openedUrls(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(world_.logContains("headless: would open https://example.com/privacy"));
}

TEST_F(OpenUrl, ARefusedAddressIsLoggedAndNotRecorded) {
    EXPECT_FALSE(Application::openURL("javascript:alert(1)"));
    EXPECT_TRUE(DeviceControl::openedUrls().empty());
    EXPECT_TRUE(world_.logContains("refused to open \"javascript:alert(1)\""));
}

TEST_F(OpenUrl, ARefusedAddressOfAMegabyteIsQuotedOnlyByItsStart) {
    // 1 << 20 is 1,048,576 letters. The space near the end is what gets the address refused, so
    // the whole text has to be examined although the log line stays under 400 characters.
    EXPECT_FALSE(Application::openURL("https://example.com/" + std::string(1 << 20, 'a') + " x"));
    ASSERT_FALSE(world_.log().empty());
    EXPECT_LT(world_.log().back().size(), 400u);
    EXPECT_TRUE(world_.logContains("refused to open \"https://example.com/aaa"));
}

TEST_F(OpenUrl, QuitIsRememberedUntilReset) {
    EXPECT_FALSE(DeviceControl::quitRequested());
    // Here quit() sets a flag and returns, so the test can go on and see reset() clear it.
    Application::quit();
    EXPECT_TRUE(DeviceControl::quitRequested());
    DeviceControl::reset();
    EXPECT_FALSE(DeviceControl::quitRequested());
}

}  // namespace
}  // namespace rc
