// Whatever covers a level (the pause, its settings, the end of the level, a loading panel, an
// advert) keeps the player's input from it: under it no shot is requested or spent, the aim
// does not move, the clock stands and the award stays what it was. The first level, as the
// player meets it, with the game's advertising objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/loading_ad_panel.h"
#include "level/game_events.h"
#include "level/game_manager.h"
#include "level/save_keys.h"
#include "level_ui/in_game_ui.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"
#include "weapon/bullet_script.h"

namespace rc::test {
namespace {

// Screen points (y down, as events give them) of the first level's enemy and of a spot of
// the field away from it.
constexpr float enemyX = 1036, enemyY = 560;
constexpr float fieldX = 700, fieldY = 300;

struct FirstLevel {
    TestWorld world;
    int completes = 0;
    int gameOvers = 0;

    FirstLevel() {
        world.loadScene(3);
        GameEvents::OnGameComplete.subscribe([this](Object*, const EventArgs&) { ++completes; });
        GameEvents::OnGameOver.subscribe([this](Object*, const EventArgs&) { ++gameOvers; });
        world.step(30);
    }
    InGameUI& ui() const { return *InGameUI::instance; }
    GameManager& gm() const { return *GameManager::instance; }

    void press(float x, float y) {
        world.inject(pointerEvent(InputEvent::Kind::Down, x, y));
        world.step();
        world.inject(pointerEvent(InputEvent::Kind::Up, x, y));
        world.step(2);
    }
    /// The first aim also brings the level's shoot button.
    void aimAtTheEnemy() { press(enemyX, enemyY); }
    void space() {
        world.inject(keyEvent(InputEvent::Key::Space));
        world.step(2);
    }
    void back() {
        world.inject(keyEvent(InputEvent::Key::Back));
        world.step(2);
    }
    /// A press where the player sees interface element `name` (shown or not).
    void pressOn(const char* name) {
        const Transform* element = ui().transform().find(name);
        ASSERT_TRUE(element) << name;
        const Vector2 at =
            element->gameObject().getComponent<RectTransform>()->screenRect().center();
        press(at.x, Screen::height() - at.y);
    }
    /// Aims at the enemy and fires; steps until the shot has killed it.
    void win() {
        aimAtTheEnemy();
        space();
        for (int frame = 0; frame < 120 && completes == 0; ++frame) world.step();
        ASSERT_GT(completes, 0) << "the shot at the enemy wins the first level";
    }
    bool advertShown() const { return world.object("Advert Panel") != nullptr; }
};

bool videoLoadingShown() {
    return LoadingAdPanel::instance && LoadingAdPanel::instance->gameObject().activeSelf();
}

struct Cover {
    const char* name;
    std::function<void(FirstLevel&)> put;
    bool won;  ///< the award is made under this cover or after it
};

const Cover covers[] = {
    {"pause",
     [](FirstLevel& l) {
         l.aimAtTheEnemy();
         l.ui().PauseButton();
         l.world.stepSeconds(0.2);
         ASSERT_TRUE(l.ui().PauseUi->activeSelf());
     },
     false},
    {"settings",
     [](FirstLevel& l) {
         l.aimAtTheEnemy();
         l.ui().PauseButton();
         l.world.stepSeconds(0.2);
         l.ui().SettingBtnClick();
         l.world.step();
         ASSERT_TRUE(l.ui().SettingsPanel2->activeSelf());
     },
     false},
    {"celebration",
     [](FirstLevel& l) {
         l.win();
         l.world.stepSeconds(1);
         ASSERT_TRUE(l.ui().Congrates->activeSelf());
     },
     true},
    {"completion",
     [](FirstLevel& l) {
         l.win();
         l.world.stepSeconds(5);
         ASSERT_TRUE(l.ui().GameCompleteUI->activeSelf());
     },
     true},
    {"failure",
     [](FirstLevel& l) {
         l.aimAtTheEnemy();
         l.gm().totalTime = 0.2f;
         l.world.stepSeconds(1);
         ASSERT_TRUE(l.ui().GameOverUi2->activeSelf());
     },
     false},
    {"loading panel",
     [](FirstLevel& l) {
         l.aimAtTheEnemy();
         l.world.setAdNetworkMode("no-fill");
         LoadingAdPanel::requestRewarded({}, 0);
         l.world.step();
         ASSERT_TRUE(videoLoadingShown());
     },
     false},
    {"advert",
     [](FirstLevel& l) {
         l.aimAtTheEnemy();
         LoadingAdPanel::requestRewarded({}, 0);
         for (int frame = 0; frame < 240 && !l.advertShown(); ++frame) l.world.step();
         ASSERT_TRUE(l.advertShown());
     },
     false},
};

struct Press {
    const char* name;
    std::function<void(FirstLevel&)> give;
};

const Press presses[] = {
    {"space", [](FirstLevel& l) { l.space(); }},
    {"shoot buttons",
     [](FirstLevel& l) {
         l.pressOn("HUD/Shoot Button");
         l.pressOn("HUD/Shoot Button 2");
     }},
    {"field", [](FirstLevel& l) { l.press(fieldX, fieldY); }},
    {"back", [](FirstLevel& l) { l.back(); }},
};

TEST(Covers, NothingReachesACoveredLevel) {
    for (const Cover& cover : covers) {
        for (const Press& press : presses) {
            const std::string what = std::string(press.name) + " under the " + cover.name;
            FirstLevel level;
            cover.put(level);
            if (testing::Test::HasFatalFailure()) return;
            GameManager& gm = level.gm();
            const int shots = gm.currentShot;
            const Vector3 aim = gm.CursorPos;
            const float clock = gm.totalTime;
            level.world.stepSeconds(0.5);
            EXPECT_EQ(gm.totalTime, clock) << cover.name << ": the clock stands";

            press.give(level);
            level.world.stepSeconds(0.5);
            EXPECT_EQ(gm.currentShot, shots) << what;
            EXPECT_FALSE(gm.ShootLaser) << what;
            EXPECT_EQ(BulletScript::flightsInProgress, 0) << what;
            EXPECT_EQ(gm.CursorPos, aim) << what;
            if (!cover.won) continue;
            level.world.stepSeconds(5);
            EXPECT_EQ(gm.StarsAchieved, 3) << what;
            EXPECT_EQ(gm.CoinsRecieved, 300) << what;
            EXPECT_EQ(gm.Diamonds_Collected, 3) << what;
            EXPECT_EQ(level.ui().CoinsRecievedText.at(0)->text, "300") << what;
        }
    }
}

}  // namespace
}  // namespace rc::test

namespace rc::test {
namespace {

// The frames from the shot to the kill when the first level is won with one shot.
int framesToTheKill() {
    FirstLevel level;
    level.aimAtTheEnemy();
    level.space();
    int frames = 0;
    while (level.completes == 0 && frames < 120) {
        level.world.step();
        ++frames;
    }
    return frames;
}

TEST(Outcome, AKillAfterTheTimeOutLeavesTheLevelLostAndOnlyLost) {
    FirstLevel level;
    level.aimAtTheEnemy();
    level.space();
    level.gm().totalTime = 0.01f;  // the clock runs out while the shot flies
    level.world.stepSeconds(6);
    EXPECT_EQ(level.gm().StickManCount, 0) << "the shot still killed the enemy";
    EXPECT_GE(level.completes, 1);
    const InGameUI& ui = level.ui();
    EXPECT_TRUE(ui.GameOverUi2->activeSelf());
    EXPECT_FALSE(ui.GameCompleteUI->activeSelf());
    EXPECT_FALSE(ui.Congrates->activeSelf());
    EXPECT_TRUE(ui.lost);
    EXPECT_FALSE(ui.completionBegun);
    EXPECT_EQ(SaveStore::getInt(keys::sceneCompleted("Level1")), 0);
    EXPECT_EQ(SaveStore::getInt(keys::sceneStars("Level1")), 0);
    EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 0);
    EXPECT_EQ(SaveStore::getInt(keys::levelFail(1)), 1);
}

TEST(Outcome, APauseOnItsWayWhenTheLevelIsWonIsCalledOff) {
    const int kill = framesToTheKill();
    ASSERT_GT(kill, 4);
    FirstLevel level;
    level.aimAtTheEnemy();
    level.space();
    level.world.step(kill - 3);
    level.ui().PauseButton();
    level.world.stepSeconds(6);
    const InGameUI& ui = level.ui();
    ASSERT_TRUE(ui.GameCompleteUI->activeSelf());
    EXPECT_FALSE(ui.PauseUi->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::isPaused());
    EXPECT_FALSE(ui.PauseBtn->activeSelf());
    EXPECT_FALSE(ui.TimeBar->activeSelf());
    level.back();
    level.world.stepSeconds(0.5);
    EXPECT_FALSE(ui.PauseUi->activeSelf()) << "back does not pause over the completion panel";
}

TEST(Outcome, BackGoesToTheTopmostPanelOfThePause) {
    FirstLevel level;
    InGameUI& ui = level.ui();
    ui.PauseButton();
    level.world.stepSeconds(0.2);
    ui.SettingBtnClick();
    ui.OpenPrivacy();
    level.back();
    EXPECT_FALSE(ui.Privacy_Panel.at(0)->activeSelf());
    EXPECT_TRUE(ui.SettingsPanel2->activeSelf());
    level.back();
    EXPECT_FALSE(ui.SettingsPanel2->activeSelf());
    EXPECT_TRUE(ui.PauseUi2->activeSelf());
    level.back();
    EXPECT_FALSE(ui.PauseUi2->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(ui.PanelsEnabled);
}

}  // namespace
}  // namespace rc::test
