/*
 * Checks the table that maps link names to web addresses. LinkConfig::read parses a file and
 * collects errors in the caller's list, while LinkConfig::useFile sets the table that Links::url
 * looks names up in. The tests run on the game's own table and on small files written to a temp
 * folder.
 */
#include "engine/device/link_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/links.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// Each call replaces the same links.json. The stream is a temporary that closes at the end of its
// statement, so the text is completely written before the path is returned.
std::filesystem::path writeFile(const test::TempDir& dir, const std::string& text) {
    const auto file = dir.path() / "links.json";
    std::ofstream(file) << text;
    return file;
}

TEST(LinkConfig, TheGamesTableNamesEveryOutgoingLink) {
    ContentErrors errors;
    const auto config = LinkConfig::read(
        std::filesystem::path(RC_CONTENT_DIR) / "config/links.json", "links.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    // A name missing here does not stop the loop, so one run reports all that are absent.
    for (const char* name : {"store_page",
                             "privacy_policy",
                             "privacy_policy_menu",
                             "facebook",
                             "youtube",
                             "twitter",
                             "ads.VantorIcon",
                             "ads.QuelbyIcon",
                             "ads.BrindleIcon",
                             "ads.BrindleStaticBanner",
                             "ads.BrindleSmallBanner",
                             "ads.BrindleFailBanner",
                             "ads.BrindlePauseBanner",
                             "ads.BrindleCompleteBanner",
                             "ads.OskarinIcon",
                             "ads.ShowBanner_1_Vantor",
                             "ads.ShowBanner_2_Oskarin",
                             "ads.ShowBanner_5_Quelby",
                             "ads.ShowBanner_6_Tamsel",
                             "ads.TamselIcon",
                             "ads.ShowInterstitial_1_Vantor",
                             "ads.ShowInterstitial_2_Oskarin",
                             "ads.ShowInterstitial_5_Quelby"})
        EXPECT_NE(config.find(name), nullptr) << name;
}

TEST(LinkConfig, HouseAdsOfOneAppDifferOnlyByReferrer) {
    ContentErrors errors;
    const auto config = LinkConfig::read(
        std::filesystem::path(RC_CONTENT_DIR) / "config/links.json", "links.json", errors);
    // find gives a pointer that is null for an unknown name, so these lines rely on the names
    // being in the table, which the test above checks.
    const std::string fail = *config.find("ads.BrindleFailBanner");
    const std::string pause = *config.find("ads.BrindlePauseBanner");
    EXPECT_NE(fail, pause);
    // Compares the text before the first '&'. Without any '&' the whole addresses would be
    // compared, and they could not be equal here after being different above.
    EXPECT_EQ(fail.substr(0, fail.find('&')), pause.substr(0, pause.find('&')));
    EXPECT_EQ(*config.find("ads.ShowBanner_6_Tamsel"), *config.find("ads.BrindleCompleteBanner"));
}

TEST(LinkConfig, OneBadAddressRefusesTheWholeTable) {
    test::TempDir dir;
    const auto file = writeFile(dir, R"({"links": {"good": "https://example.com",
                                                   "bad": "file:///etc/passwd"}})");
    ContentErrors errors;
    const auto config = LinkConfig::read(file, "links.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, "/links/bad");
    // The good https entry is dropped as well: a table with one refused address is left empty, not
    // half filled.
    EXPECT_EQ(config.size(), 0u);
}

TEST(LinkConfig, ShapeErrorsAreReported) {
    test::TempDir dir;
    // In turn: text that is no JSON, links that are not an object, a table without "links", and an
    // address that is not a text. Each gives exactly one error, with no others following from it.
    for (const char* text :
         {"not json", R"({"links": []})", R"({"other": {}})", R"({"links": {"a": 3}})"}) {
        ContentErrors errors;
        LinkConfig::read(writeFile(dir, text), "links.json", errors);
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

TEST(Links, LookUpByNameAndLogAnUnknownName) {
    test::TestWorld world;
    test::TempDir dir;
    LinkConfig::useFile(writeFile(dir, R"({"links": {"store_page": "https://example.com/s"}})"));
    EXPECT_EQ(Links::url("store_page"), "https://example.com/s");
    // An unknown name gives an empty text, and the log line is the only sign of the mistake.
    EXPECT_EQ(Links::url("nowhere"), "");
    EXPECT_TRUE(world.logContains("no web address is configured under \"nowhere\""));
    // The table set by useFile outlives this test, so the game's own is put back for whatever runs
    // later in the same process.
    LinkConfig::useFile(std::filesystem::path(RC_CONTENT_DIR) / "config/links.json");
}

}  // namespace
}  // namespace rc
