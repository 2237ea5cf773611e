/*
 * Checks the reward's cool-down, which is worked out from two saved values: the seconds that were
 * left and the moment they were saved. The first test writes such a pair, asks for the seconds
 * left at a given moment, and then reads whether the reward is due and whether the pair was
 * stamped anew. The second covers a store without the claimed flag, then a fresh start.
 */
#include "level/reward_cool_down.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "level/save_keys.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// The seconds left follow from the saved pair and the wall clock, within a day whatever was
// saved; a pair that cannot give them is saved again at the moment asked.
TEST(RewardCoolDown, TheSecondsLeftFollowFromTheSavedPairWithinADay) {
    struct Case {
        const char* what;
        float ctime;
        const char* leftAt;  // seconds before now, or a text that is no moment
        double left;
        bool due;
        bool savedAgain;
    };
    const Case cases[] = {
        {"an hour after leaving", 5000, "3600", 1400, false, false},
        {"as long away as was left", 5000, "5000", 0, true, false},
        {"a week away", 5000, "604800", 0, true, false},
        {"the clock set back a day", 5000, "-86400", 86400, false, true},
        {"an unreadable moment", 5000, "noon", 5000, false, true},
        {"no moment", 5000, "", 5000, false, true},
        {"a saved count of years", 1e9f, "10", 86400, false, true},
        {"a count that is no number", std::nanf(""), "10", 0, true, false},
    };
    for (const Case& c : cases) {
        test::TestWorld world;
        // Read once and used both for the saved moment and for the question, so the first row
        // gives exactly 5000 - 3600 = 1400.
        const DateTime now = WallClock::now();
        SaveStore::setInt(keys::Claimed, 1);
        SaveStore::setFloat(keys::Ctime, c.ctime);
        char* end = nullptr;
        const double before = std::strtod(c.leftAt, &end);
        // A text counts as seconds only if it is not empty and strtod read it to its end; "noon"
        // and "" fail this and are saved as they stand.
        const bool moment = *c.leftAt && *end == '\0';
        SaveStore::setString(
            keys::TimeAtLeave,
            moment ? std::to_string(now.plusSeconds(-before).toBinary()) : std::string(c.leftAt));
        // Asked before the other checks because it can rewrite the pair; they read the store it
        // leaves.
        EXPECT_NEAR(reward_cool_down::secondsLeftAt(now), c.left, 0.01) << c.what;
        EXPECT_EQ(reward_cool_down::due(), c.due) << c.what;
        const bool stamped =
            SaveStore::getString(keys::TimeAtLeave) == std::to_string(now.toBinary());
        EXPECT_EQ(stamped, c.savedAgain) << c.what;
        if (c.savedAgain) {
            EXPECT_NEAR(SaveStore::getFloat(keys::Ctime), c.left, 0.01) << c.what;
        }
    }
}

TEST(RewardCoolDown, NothingRunsWhileTheRewardIsDue) {
    test::TestWorld world;
    // The count alone does not run: without the claimed flag the answer is 0, and no moment is
    // saved.
    SaveStore::setFloat(keys::Ctime, 5000);
    EXPECT_EQ(reward_cool_down::secondsLeftAt(WallClock::now()), 0);
    EXPECT_FALSE(SaveStore::hasKey(keys::TimeAtLeave));
    reward_cool_down::start(WallClock::now());
    EXPECT_FALSE(reward_cool_down::due());
    EXPECT_FLOAT_EQ(reward_cool_down::secondsLeftAt(WallClock::now()), 86400);
}

}  // namespace
}  // namespace rc
