/*
 * Loads a small JSON-patched level into a headless test world, steps frames by hand and compares
 * the running GameManager with expected budgets, stars, coins, clocks and saved keys. LevelRun
 * wraps that setup for the tests of play inside a level. The cool-down tests build their own
 * TestWorld instead, because the saved keys must be written before the scene loads. The manager is
 * reached through its static instance, and results are read from it, from InGameUI::instance and
 * from SaveStore. After changing a field, a test has to step the world before it can see what the
 * frame logic made of it.
 */
#include "level/game_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "level/game_events.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "tests/kit/test_world.h"
#include "tests/level/game_level.h"

namespace rc {
namespace {

// The smallest level: the real interface, sound holder, level table, backgrounds and
// characters, a figure, its spawn marker (where its body stands, as in the levels), the
// aiming area and `enemies` enemies.
std::string level(int enemies = 2) {
    test::Json scene = test::fixture("level/game_level");
    test::mergePatch(scene, test::patchOf(R"({"objects": {
        "Figure": {"children": {"Body": {"position": [0, -1],
            "components": [{"class": "Animator", "fields": {"controller": "player_body"}}]}}},
        "Spawn": {"position": [0, -1]},
        "GameManager": {"position": [3, 3], "components": {"GameManager": {"fields": {
            "Backgrounds": [{"template": "Background1"}, {"template": "Background2"}]}}}}}})"));
    test::mergePatch(scene, test::enemies(enemies));
    // Comes after both merges, so it works on the complete set of objects, enemies included.
    test::controllerLast(scene);
    return scene.dump();
}

// A loaded level that has run one frame, with counters for the two events that end it. The
// handlers capture `this`, so an instance has to stay at one address for as long as events can
// fire.
struct LevelRun {
    test::TestWorld world;
    int gameOvers = 0;
    int completes = 0;

    explicit LevelRun(int buildIndex, int enemies = 2, int character = 0) {
        // The chosen character is static state, so it is set before the load, and on each run, or
        // the choice of an earlier test would carry over.
        MainMenu::current_character = character;
        // The scene name follows from the build index: 5 gives "Level3", the name under which the
        // star tests look up their saved result.
        world.loadSceneText(level(enemies), "Level" + std::to_string(buildIndex - 2), buildIndex);
        // Subscribed before the first step, so an end raised in that very frame is counted too.
        GameEvents::OnGameOver.subscribe([this](Object*, const EventArgs&) { ++gameOvers; });
        GameEvents::OnGameComplete.subscribe([this](Object*, const EventArgs&) { ++completes; });
        world.step();
    }
    GameManager& gm() const { return *GameManager::instance; }
};

TEST(GameManager, AddsEachSceneBonusTheRangesGiveAndBothWhereTheyOverlap) {
    // The expected extras over the level table's row, as inclusive ranges in seconds and shots.
    // Equal bounds, such as 26 and 26 for scene 62, demand an exact bonus; four zeros demand none.
    struct Case {
        int scene;
        int timeMin, timeMax, shotMin, shotMax;
    };
    const Case cases[] = {
        {21, 0, 0, 0, 0},     {22, 15, 20, 4, 7},   {32, 35, 45, 11, 19}, {42, 30, 40, 14, 22},
        {52, 36, 41, 17, 20}, {62, 26, 26, 10, 10}, {63, 0, 0, 0, 0},     {65, 0, 0, 0, 0},
        {66, 56, 56, 14, 14}, {74, 36, 36, 4, 4},   {75, 51, 51, 4, 4},   {82, 36, 36, 4, 4},
    };
    for (const auto& c : cases) {
        LevelRun run(c.scene);
        const LevelBullets& row = *run.gm().levelData->row(c.scene);
        // The step in LevelRun's constructor has already taken one frame off the clock, so 1/60 s
        // is added back before the row's own time is subtracted. Rounding below absorbs the float
        // error that remains, which lets a bonus of 26 be compared as a whole number.
        const float time = run.gm().totalTime + 1.0f / 60 - row.TotalTimeForLevel;
        const int shots = run.gm().totalshot - row.BulletesForLevel;
        EXPECT_GE(std::round(time), c.timeMin) << c.scene;
        EXPECT_LE(std::round(time), c.timeMax) << c.scene;
        EXPECT_GE(shots, c.shotMin) << c.scene;
        EXPECT_LE(shots, c.shotMax) << c.scene;
        EXPECT_EQ(run.gm().currentShot, run.gm().totalshot);
        EXPECT_EQ(run.gm().targetShot, row.TargetBulletesForLevel);
    }
}

TEST(GameManager, CountsTheEnemiesAndPlacesTheChosenCharacterAndABackground) {
    // Three enemies and character 2, so both numbers differ from LevelRun's defaults and a manager
    // ignoring them would fail.
    LevelRun run(5, 3, 2);
    GameManager& gm = run.gm();
    EXPECT_EQ(gm.StickManCount, 3);
    Transform& characters = gm.Characters_parent_gamobject->transform();
    for (int i = 0; i < characters.childCount(); ++i)
        EXPECT_EQ(characters.getChild(i)->gameObject().activeSelf(), i == 2) << i;
    // The place of the spawn marker, which the scene patch puts at (0, -1).
    EXPECT_EQ(characters.getChild(2)->position(), Vector3(0, -1, 0));
    EXPECT_EQ(gm.Player->name(), "Body");
    EXPECT_EQ(gm.PlayerHead->name(), "Head");

    // The manager's second child holds the backdrop; exactly one of the two templates may have
    // been put there.
    Transform& backdrop = *gm.transform().getChild(1);
    ASSERT_EQ(backdrop.childCount(), 1);
    EXPECT_EQ(backdrop.getChild(0)->position(), Vector3(0, 0, 10));
    EXPECT_EQ(backdrop.getChild(0)->lossyScale(), Vector3(2, 2, 2));  // half-height 6 / 3
    // The patch puts the manager at (3, 3), so finding it at the origin shows that startup moved
    // it.
    EXPECT_EQ(gm.transform().position(), Vector3(0));
}

// The chosen look sits on the head while the body grows in at the start and while it
// lies dead: it takes the body's scale and turn.
TEST(GameManager, TheChosenLookFollowsTheBodyThroughItsIntroAndItsFall) {
    LevelRun run(5, 2, 0);
    GameManager& gm = run.gm();
    const Transform& look = *gm.Characters_parent_gamobject->transform().getChild(0);
    const Transform& body = gm.Player->transform();
    // Guards the two comparisons below: with the body already at scale 1, a look that ignored the
    // body would pass as well.
    ASSERT_NE(body.lossyScale(), Vector3(1)) << "the intro is still growing the body";
    EXPECT_NEAR(look.lossyScale().x, body.lossyScale().x, 1e-4f);
    EXPECT_NEAR(look.lossyScale().y, body.lossyScale().y, 1e-4f);
    gm.PlayerDead();
    // One second is enough for the fall to finish, so the body lies at 90 degrees.
    run.world.stepSeconds(1);
    EXPECT_NEAR(look.eulerAngles().z, body.eulerAngles().z, 1e-3f);
    EXPECT_NEAR(look.eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(look.position(), body.position());
}

TEST(GameManager, TimesOutWhenLessThanOneWholeSecondIsLeft) {
    LevelRun run(5);
    GameManager& gm = run.gm();
    // The loss depends on currentTime, the whole seconds left. From 1.5 s it reaches 0 after about
    // half a second, when totalTime drops below 1 but is still above 0, as the next check
    // confirms.
    gm.totalTime = 1.5f;
    while (gm.currentTime > 0) run.world.step();
    EXPECT_GT(gm.totalTime, 0);
    EXPECT_EQ(run.gameOvers, 1);
    EXPECT_TRUE(gm.alarm);
    EXPECT_FALSE(GameObject::find("Shoot"));
    EXPECT_TRUE(InGameUI::instance->Alarm->activeSelf());

    // Taken at the moment of the loss: a timeout must leave the figure standing where it was, with
    // its animator still running, unlike a death.
    const Vector3 standing = gm.Player->transform().position();
    run.world.stepSeconds(0.35);
    EXPECT_EQ(gm.player_pos->transform().position(), standing);
    EXPECT_TRUE(gm.Player->getComponent<Animator>()->enabled());
    run.world.stepSeconds(1);
    // More than a second after the loss the count is still 1, so an expired clock does not raise
    // the event again each frame.
    EXPECT_EQ(run.gameOvers, 1);
}

TEST(GameManager, WarnsOnceInTheLastTenSeconds) {
    LevelRun run(5);
    GameManager& gm = run.gm();
    // One frame leaves about 11.003 s, still 11 whole seconds, so there is no warning. Three more
    // leave about 10.953 s, which is 10 whole seconds, and the warning starts.
    gm.totalTime = 11.02f;
    run.world.step();
    EXPECT_FALSE(gm.timer);
    run.world.step(3);
    EXPECT_TRUE(gm.timer);
    ASSERT_TRUE(gm.clockaudio);
    EXPECT_TRUE(gm.clockaudio->loop);
    EXPECT_EQ(gm.clockaudio->pitch, 0.7f);
    // Comparing the address 30 frames later shows that the same source keeps looping and no new
    // one is started per frame.
    const AudioSource* first = gm.clockaudio.get();
    run.world.step(30);
    EXPECT_EQ(gm.clockaudio.get(), first);
}

TEST(GameManager, HoldsTheClockInSceneEightUntilTheAutoShotReleasesIt) {
    LevelRun run(8);
    GameManager& gm = run.gm();
    EXPECT_TRUE(gm.stopTimer);
    // Five seconds is already inside the warning range, so `timer` staying false after 2.9 s
    // proves that the clock stands still. Running out takes just over 4 s of moving clock, so
    // within the 8.9 s stepped here the release has to come by about 4.9 s.
    gm.totalTime = 5;
    run.world.stepSeconds(2.9);
    EXPECT_FALSE(gm.timer);
    EXPECT_EQ(run.gameOvers, 0);
    run.world.stepSeconds(6);
    EXPECT_EQ(run.gameOvers, 1);
}

TEST(GameManager, StarsCountTheTargetsMetAndExactlyMeetingOneEarnsIt) {
    struct Case {
        int shotsLeft, targetShot, secondsLeft;
        float targetTime;
        int stars;
    };
    // One star is given for winning, one more for shots left >= target and one more for seconds
    // left >= target. Row two has 3 of 3 shots but 10 of 30 seconds, hence 2 stars and 200 coins.
    const Case cases[] = {
        {1, 3, 10, 30, 1},
        {3, 3, 10, 30, 2},
        {1, 3, 30, 30, 2},
        {4, 3, 31, 30, 3},
    };
    for (const auto& c : cases) {
        // A new run per case, since the coin balance is expected to hold this case's pay alone.
        LevelRun run(5);
        GameManager& gm = run.gm();
        gm.currentShot = c.shotsLeft;
        gm.targetShot = c.targetShot;
        gm.currentTime = c.secondsLeft;
        gm.targetTime = c.targetTime;
        gm.stopTimer = true;
        gm.SetStars();
        EXPECT_EQ(gm.StarsAchieved, c.stars) << c.shotsLeft << "/" << c.secondsLeft;
        EXPECT_EQ(gm.CoinsRecieved, 100 * c.stars);
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100 * c.stars);
        EXPECT_EQ(SaveStore::getInt(keys::sceneStars("Level3")), c.stars);
        EXPECT_EQ(InGameUI::instance->TotalRecievedCoins, 100 * c.stars);
    }
}

TEST(GameManager, ASecondStarCallRaisesTheBestButNeverPaysAgain) {
    LevelRun run(5);
    GameManager& gm = run.gm();
    gm.stopTimer = true;
    // The first call meets neither target: 1 star and 100 coins. The second meets both and lifts
    // the saved stars to 3, yet the balance stays at 100 instead of growing by the difference.
    gm.currentShot = 0;
    gm.targetShot = 3;
    gm.currentTime = 0;
    gm.SetStars();
    gm.currentShot = 5;
    gm.currentTime = 100;
    gm.SetStars();
    EXPECT_EQ(gm.StarsAchieved, 3);
    EXPECT_EQ(SaveStore::getInt(keys::sceneStars("Level3")), 3);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 100);
}

TEST(GameManager, AdventureLevelsPayTheirOwnCoinsAndTheFinalesPayDiamonds) {
    // For the finales CoinsRecieved is -2, which must not reach the balance: it stays 0 while
    // three diamonds are collected.
    struct Case {
        int scene, coins, diamonds, balance;
    };
    // One star: neither target is met.
    const Case cases[] = {
        {73, 20, 0, 20}, {74, 30, 0, 30}, {75, 40, 0, 40}, {77, -2, 3, 0}, {82, -2, 3, 0},
    };
    for (const auto& c : cases) {
        LevelRun run(c.scene);
        GameManager& gm = run.gm();
        // Below even a target of 0, so the shot star cannot be earned by accident.
        gm.currentShot = -1;
        gm.currentTime = 0;
        gm.SetStars();
        EXPECT_EQ(gm.CoinsRecieved, c.coins) << c.scene;
        EXPECT_EQ(gm.Diamonds_Collected, c.diamonds) << c.scene;
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), c.balance) << c.scene;
        EXPECT_TRUE(gm.Player) << "found even without the scene's own character set";
    }
}

TEST(GameManager, RunsTheCoolDownOnlyWhileARewardIsClaimed) {
    for (int claimed : {1, 0}) {
        test::TestWorld w;
        SaveStore::setInt(keys::Claimed, claimed);
        SaveStore::setFloat(keys::Ctime, 100);
        w.loadSceneText(level(), "Level3", 5);
        w.step();
        // The cool-down follows the wall clock, not the frames: both move by 2 s here, yet 100
        // becomes 98 and not 96.
        w.advanceWallClock(2);
        w.stepSeconds(2);
        const float left = GameManager::instance->d_Time;
        if (claimed == 1) {
            EXPECT_NEAR(left, 98, 0.05);
        } else {
            EXPECT_EQ(left, 0);
        }
    }
}

TEST(GameManager, KeepsTheCoolDownClockAcrossFocusChanges) {
    struct Case {
        double away;
        float expected;
        int claimed;
    };
    // Away for 600 s of 1000 leaves 400 and the reward stays claimed. A whole day outlasts the
    // cool-down, so it ends at 0 and Claimed is cleared.
    const Case cases[] = {{600, 400, 1}, {86400, 0, 0}};
    for (const auto& c : cases) {
        test::TestWorld w;
        SaveStore::setInt(keys::Claimed, 1);
        SaveStore::setFloat(keys::Ctime, 1000);
        w.loadSceneText(level(), "Level3", 5);
        w.step();
        w.focusLost();
        w.step();
        EXPECT_FALSE(SaveStore::getString(keys::TimeAtLeave).empty());
        w.advanceWallClock(c.away);
        w.focusGained();
        w.stepSeconds(0.6);
        EXPECT_NEAR(GameManager::instance->d_Time, c.expected, 0.1) << c.away;
        EXPECT_EQ(SaveStore::getInt(keys::Claimed), c.claimed);
    }
}

// The cool-down ends by itself inside a level, without a focus change.
TEST(GameManager, EndsTheCoolDownAtZeroAndMakesTheRewardDue) {
    test::TestWorld w;
    SaveStore::setInt(keys::Claimed, 1);
    SaveStore::setFloat(keys::Ctime, 5);
    // Leaving "now" means no time away is deducted at the load, so the full 5 s are there to start
    // with.
    SaveStore::setString(keys::TimeAtLeave, std::to_string(WallClock::now().toBinary()));
    w.loadSceneText(level(), "Level3", 5);
    w.step();
    EXPECT_NEAR(GameManager::instance->d_Time, 5, 0.01);
    // 6 s against 5 s left would give -1; the value has to stop at 0.
    w.advanceWallClock(6);
    w.step();
    EXPECT_EQ(GameManager::instance->d_Time, 0);
    EXPECT_EQ(SaveStore::getInt(keys::Claimed), 0);
}

// A moment saved by another clock, a damaged file or a replay's jump of 1e300 s must
// neither overflow the clock's arithmetic nor leave a cool-down that poisons later runs.
TEST(GameManager, SavedTimesOutOfRangeLeaveACoolDownWithinItsPeriod) {
    struct Case {
        const char* timeAtLeave;
        float ctime;
        float expected;
    };
    // Text that does not parse deducts nothing, so 1000 stays 1000. Ctime is bounded as well:
    // infinity is cut to one day, 86400 s, while NaN and -5 become 0.
    const Case cases[] = {
        // A moment after now is a clock set back: a whole day at most is left.
        {"9223372036854775807", 1000, 86400},
        // Before year 1 is longer ago than any cool-down: the reward is due.
        {"-9223372036854775808", 1000, 0},
        {"not a moment", 1000, 1000},
        {"", std::numeric_limits<float>::infinity(), 86400},
        {"", std::numeric_limits<float>::quiet_NaN(), 0},
        {"", -5, 0},
    };
    for (const auto& c : cases) {
        test::TestWorld w;
        SaveStore::setInt(keys::Claimed, 1);
        w.loadSceneText(level(), "Level3", 5);
        w.step();
        w.focusLost();
        w.step();
        // Written after the focus loss has done its own saving, which would otherwise replace
        // these values. Claimed is set again so that each case starts with a running cool-down,
        // whatever the first frames did to it.
        SaveStore::setInt(keys::Claimed, 1);
        SaveStore::setString(keys::TimeAtLeave, c.timeAtLeave);
        SaveStore::setFloat(keys::Ctime, c.ctime);
        w.focusGained();
        w.stepSeconds(0.6);
        EXPECT_NEAR(GameManager::instance->d_Time, c.expected, 1)
            << c.timeAtLeave << " " << c.ctime;
    }
}

}  // namespace
}  // namespace rc
