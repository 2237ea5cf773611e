// The table of ad units the network serves.

#include "engine/ads/ad_unit_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/ads/ad_listener.h"
#include "tests/kit/temp_dir.h"

namespace rc::test {
namespace {

// Reads the game's own table of ad units, then a series of broken ones written to a temporary
// folder. AdUnitConfig::read returns a table and adds its complaints to the list the caller passes
// in, so each check looks at both. Lookups go by unit id, not by the name the id has in the file.
// The broken tables show that reading is all or nothing: one bad entry also discards the good ones
// beside it.
TEST(AdUnitConfig, TheGamesTableServesItsRewardedUnitAndThePublishedTestUnit) {
    ContentErrors errors;
    const auto units = AdUnitConfig::read(AdUnitConfig::defaultFile(), "config/ads.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_TRUE(units.knows(gameUnit));
    EXPECT_TRUE(units.knows(testUnit));
    EXPECT_EQ(units.rewardedTestUnit(), testUnit);
    EXPECT_FALSE(units.knows("rewarded")) << "names are not units";
}

TEST(AdUnitConfig, AnyErrorLeavesTheTableEmptyAndSaysWhere) {
    struct Case {
        const char* text;
        const char* where;
        const char* says;
    };
    // The unit entries fail for a number instead of a text, a missing slash, a trailing space and
    // a missing prefix. The last table has a well-formed unit but no "rewarded_test".
    const Case cases[] = {
        {"not json", "/", "is not valid JSON"},
        {R"(["ca-app-pub-1/2"])", "/", "needs an object \"units\""},
        {R"({"units": ["ca-app-pub-1/2"]})", "/", "needs an object \"units\""},
        {R"({"units": {"rewarded_test": "ca-app-pub-1/2", "rewarded": 42}})", "/units/rewarded",
         "ca-app-pub-<digits>/<digits>"},
        {R"({"units": {"rewarded_test": "ca-app-pub-1/2", "rewarded": "ca-app-pub-12"}})",
         "/units/rewarded", "ca-app-pub-<digits>/<digits>"},
        {R"({"units": {"rewarded_test": "ca-app-pub-1/2", "rewarded": "ca-app-pub-1/2 "}})",
         "/units/rewarded", "ca-app-pub-<digits>/<digits>"},
        {R"({"units": {"rewarded_test": "pub-1/2"}})", "/units/rewarded_test",
         "ca-app-pub-<digits>/<digits>"},
        {R"({"units": {"rewarded": "ca-app-pub-1/2"}})", "/units", "needs the test unit"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.path() / "ads.json";
        std::ofstream(file) << c.text;
        // A new list for each case, so the count of one below belongs to this case alone.
        ContentErrors errors;
        const auto units = AdUnitConfig::read(file, "ads.json", errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        // An error about the whole document may have an empty location, which is compared as "/".
        EXPECT_EQ(errors[0].where.empty() ? "/" : errors[0].where, c.where) << c.text;
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].text();
        EXPECT_TRUE(units.empty()) << c.text;
        // Several of the tables hold this well-formed id next to the bad entry, and even then it
        // must not be known.
        EXPECT_FALSE(units.knows("ca-app-pub-1/2")) << c.text;
    }
    ContentErrors errors;
    // This file was never written: only ads.json exists in the folder.
    EXPECT_TRUE(AdUnitConfig::read(dir.path() / "absent.json", "absent.json", errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "cannot be read: it does not exist");
}

}  // namespace
}  // namespace rc::test
