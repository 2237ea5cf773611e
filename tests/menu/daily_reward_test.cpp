// The daily reward on the real menu scene: a week of claims across runs and focus changes,
// the countdown, the track going round, and the coin gifts beside it.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "level/reward_cool_down.h"
#include "level/save_keys.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/engine/event_counts.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// One TestWorld spans all the runs of a test, so the saved values and the wall clock carry over
// from run to run while the scene is loaded afresh.
struct DailyMenu {
    TestWorld world;

    DailyMenu() {
        SaveStore::setInt(keys::Session, 1);
        MainMenu::hasAdShown = true;
        run();
    }
    /// A new start of the app, straight into the menu.
    void run() {
        world.loadScene(2);
        world.step(2);
    }
    // Focus is lost before the clock moves, so the absence lies between the two focus events. A
    // negative `seconds` sets the clock back.
    void away(double seconds) {
        world.focusLost();
        world.step();
        world.advanceWallClock(seconds);
        world.focusGained();
        world.stepSeconds(0.6);
    }
    MainMenu& menu() const { return *MainMenu::Instance; }
    bool shown(const char* name) const { return world.object(name)->activeInHierarchy(); }
    bool claimable() const { return menu().GetRewardButton->interactable; }
    std::string countdown() const { return menu().textTimeDue->text; }
};

// Focus leaves and returns within one loaded scene, Run reloads the menu with no focus events, and
// InTheMenu moves only the clock under a running menu.
enum class Gap { Focus, Run, InTheMenu };

// Each row: how the player is away and for how long, then a claim is tried.
TEST(DailyReward, AWeekOfClaimsAcrossRunsAndFocusChanges) {
    // `coins` and `diamonds` are the totals after the row's claim, not the amounts it pays. A row
    // that isn't due repeats the totals of the row before it.
    struct Row {
        const char* what;
        Gap how;
        double seconds;
        bool due;
        double left;  // seconds left of the cool-down when not due
        int coins;
        int diamonds;
    };
    const double hour = 3600;
    const double day = 24 * hour;
    // The week pays 50, 100, 10 diamonds, 150, 200, 300 and 50 diamonds, and the eighth claim pays
    // 50 again. The first of these is made before the table, so the second row's 150 is 50 + 100.
    // Setting the clock back leaves exactly one day to wait, not two.
    const Row rows[] = {
        {"1 h away", Gap::Focus, hour, false, 23 * hour, 50, 0},
        {"23 h more, as a new run: a day since the claim", Gap::Run, 23 * hour, true, 0, 150, 0},
        {"25 h away", Gap::Focus, 25 * hour, true, 0, 150, 10},
        {"3 days, as a new run", Gap::Run, 3 * day, true, 0, 300, 10},
        {"a day left in the menu: the countdown ends by itself", Gap::InTheMenu, day, true, 0, 500,
         10},
        {"the clock set back a day", Gap::Focus, -day, false, day, 500, 10},
        {"a day after that", Gap::Focus, day, true, 0, 800, 10},
        {"25 h: the seventh claim", Gap::Focus, 25 * hour, true, 0, 800, 60},
        {"25 h: the track goes round to its first day", Gap::Run, 25 * hour, true, 0, 850, 60},
    };
    DailyMenu m;
    EXPECT_TRUE(m.shown("DailyRewardPanel")) << "the first visit opens it";
    m.menu().ClaimYourReward();
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 50);
    int claims = 1;
    for (const Row& row : rows) {
        if (row.how == Gap::Run) {
            m.world.advanceWallClock(row.seconds);
            m.run();
            // On a new run the panel opens by itself only when a claim is due.
            EXPECT_EQ(m.shown("DailyRewardPanel"), row.due) << row.what;
        } else if (row.how == Gap::InTheMenu) {
            m.world.advanceWallClock(row.seconds);
            m.world.step();
            // One frame is enough for the countdown to reach zero, with neither a reload nor a
            // focus event.
            EXPECT_EQ(m.countdown(), " Come Back in    0:0:0") << row.what;
        } else {
            m.away(row.seconds);
        }
        EXPECT_EQ(reward_cool_down::due(), row.due) << row.what;
        EXPECT_EQ(m.claimable(), row.due) << row.what;
        if (!row.due) {
            // The tolerance of a second covers the frames stepped in away(), 0.6 s of them after
            // the return.
            EXPECT_NEAR(m.menu().cTime, row.left, 1) << row.what;
        }
        // Tried on every row: where nothing is due, the call must leave the day and both totals as
        // they were.
        m.menu().ClaimYourReward();
        // Adds 1 or 0. The saved day counts claims and doesn't wrap with the week, so it ends at
        // 8.
        claims += row.due;
        EXPECT_EQ(SaveStore::getInt(keys::Day), claims) << row.what;
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), row.coins) << row.what;
        EXPECT_EQ(SaveStore::getInt(keys::Diamonds), row.diamonds) << row.what;
        EXPECT_FALSE(m.claimable()) << row.what;
        EXPECT_FALSE(reward_cool_down::due()) << row.what;
    }
}

TEST(DailyReward, AnUnreadableLeavingTimeGivesAtMostADayAndTheCountdownGoesOn) {
    DailyMenu m;
    m.menu().ClaimYourReward();
    // Written after the claim, so the next run meets a time it can't parse and a remaining time
    // far above the 86400 s of a day. The wait must come out as one full day.
    SaveStore::setString(keys::TimeAtLeave, "yesterday");
    SaveStore::setFloat(keys::Ctime, 1e9f);
    m.run();
    EXPECT_FALSE(reward_cool_down::due());
    EXPECT_FLOAT_EQ(m.menu().cTime, 86400);
    m.world.advanceWallClock(86400);
    m.world.step();
    EXPECT_TRUE(reward_cool_down::due());
    EXPECT_TRUE(m.claimable());
}

TEST(DailyReward, TheCountdownShowsTheTimeLeftFromTheNextFrameOnAndTheWeekStaysInView) {
    DailyMenu m;
    m.menu().ClaimYourReward();
    // A sixtieth of a second off 24 h shows as 23:59:59, because fractions of a second are
    // dropped.
    m.world.advanceWallClock(1.0 / 60);
    m.world.step();
    EXPECT_EQ(m.countdown(), " Come Back in    23:59:59");
    // Names end in the day's index from 0: day 0 is ticked off, and day 1 is marked as today's but
    // not yet lit as claimable.
    EXPECT_TRUE(m.world.object("ticks0")->activeSelf());
    EXPECT_FALSE(m.world.object("rewards0")->activeSelf());
    EXPECT_TRUE(m.world.object("todayrewardimg1")->activeSelf());
    EXPECT_FALSE(m.world.object("animatedBgImg1")->activeSelf()) << "not claimable yet";
    m.world.stepSeconds(1.1);
    EXPECT_FALSE(m.shown("DailyRewardPanel")) << "closed a second after the claim";
    EXPECT_TRUE(m.shown("MenuUI"));
}

TEST(DailyReward, ASavedDayOutOfRangeGrantsTheDayOfTheWeekItFallsOn) {
    struct Case {
        int day;
        int coins;
        int diamonds;
        int highlighted;
    };
    // The index is the day modulo 7, brought into 0 to 6: 9 gives 2, -3 gives 4 and 13 gives 6.
    // The saved day itself still goes up by one from its raw value.
    const Case cases[] = {{9, 0, 10, 2}, {-3, 200, 0, 4}, {13, 0, 50, 6}};
    for (const Case& c : cases) {
        TestWorld world;
        SaveStore::setInt(keys::weeklyReward, 1);
        SaveStore::setInt(keys::FirstTime, 1);
        SaveStore::setInt(keys::Day, c.day);
        MainMenu::hasAdShown = true;
        world.loadScene(2);
        world.step(2);
        const std::string highlight = "animatedBgImg" + std::to_string(c.highlighted);
        EXPECT_TRUE(world.object(highlight.c_str())->activeSelf()) << c.day;
        MainMenu::Instance->ClaimYourReward();
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.coins) << c.day;
        EXPECT_EQ(SaveStore::getInt(keys::Diamonds), c.diamonds) << c.day;
        EXPECT_EQ(SaveStore::getInt(keys::Day), c.day + 1) << c.day;
    }
    TestWorld world;
    SaveStore::setInt(keys::weeklyReward, 1);
    SaveStore::setInt(keys::Day, std::numeric_limits<int>::max());
    world.loadScene(2);
    world.step(2);
    MainMenu::Instance->ClaimYourReward();
    // The largest int stays as it is instead of overflowing. It leaves 1 modulo 7, so the claim
    // pays the second day's 100 coins.
    EXPECT_EQ(SaveStore::getInt(keys::Day), std::numeric_limits<int>::max());
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100);
}

TEST(DailyReward, TheClaimButtonOfTheSceneClaimsOnceAndTheTutorialGoesOnToPlay) {
    DailyMenu m;
    m.world.inject(tapEvent("GetRewardButton"));
    m.world.step(3);
    // The second tap finds the reward already taken, so the values below are those of a single
    // claim.
    m.world.inject(tapEvent("GetRewardButton"));
    m.world.step(3);
    EXPECT_EQ(SaveStore::getInt(keys::Day), 1);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 50);
    EXPECT_EQ(m.menu().TotalCoinsText[0]->text, "50");
    EXPECT_TRUE(m.shown("BGFirstTime2"));
}

// This claim keeps its own counter and pays 50 once for two calls. The saved day stays 0 and the
// cool-down stays due, so the weekly claim is still open afterwards.
TEST(DailyReward, ThePackageClaimPaysOnceForEachOfferAndLeavesTheTrackAlone) {
    DailyMenu m;
    m.menu().GetDailyReward();
    m.menu().GetDailyReward();
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 50);
    EXPECT_EQ(SaveStore::getInt(keys::DailyRewardsClaims), 1);
    EXPECT_EQ(SaveStore::getInt(keys::Day), 0);
    EXPECT_TRUE(reward_cool_down::due());
    EXPECT_TRUE(m.world.object("Claimed")->activeSelf());
    m.world.stepSeconds(2.1);
    EXPECT_FALSE(m.shown("DailyRewardPanel"));
}

TEST(DailyReward, TheGiftsPayCoinsForAShareAndForDiamonds) {
    struct Case {
        int diamonds;
        int coinsAfter;
        int diamondsAfter;
        bool notice;
    };
    // The two sides of the price: 29 diamonds buy nothing and bring up the notice, while 30 are
    // all spent for 400 coins.
    for (const Case& c : {Case{29, 0, 29, true}, Case{30, 400, 0, false}}) {
        DailyMenu m;
        // Saved after the menu has loaded, so the handler has to work from the stored number.
        SaveStore::setInt(keys::Diamonds, c.diamonds);
        m.menu().Coin_Reward3();
        m.world.step();
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.coinsAfter) << c.diamonds;
        EXPECT_EQ(SaveStore::getInt(keys::Diamonds), c.diamondsAfter) << c.diamonds;
        if (!c.notice) {
            EXPECT_EQ(m.menu().TotalDiamondstext[1]->text, "0");
        }
        EXPECT_EQ(m.world.object("ShopUi")->activeSelf(), c.notice) << c.diamonds;
        m.world.stepSeconds(2.1);
        EXPECT_FALSE(m.world.object("ShopUi")->activeSelf()) << "the notice shows for 2 s";
    }
    DailyMenu m;
    m.world.inject(tapEvent("Share Gift"));
    // The share pays about 4 s after the tap: nothing yet at 3.9 s, 250 coins by 4.1 s.
    m.world.stepSeconds(3.9);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 0);
    m.world.stepSeconds(0.2);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 250);
    EXPECT_EQ(m.menu().TotalCoinsText[0]->text, "250");
}

}  // namespace
}  // namespace rc::test
