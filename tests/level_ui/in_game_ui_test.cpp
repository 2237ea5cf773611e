/*
 * Drives the in-level interface through its own button methods and the back key, then reads the
 * effects from outside: time scale, mixer volumes, active scene, saved values, sent events and
 * opened addresses. Much of that state is static, so each case builds a new SmallLevel or
 * TestWorld. Saved values and statics such as failcount are planted after the world is built and
 * before the scene loads, so the interface finds them when it starts. Time moves only when a test
 * steps the world, which lets delays be checked just before and just after they run out.
 */
#include "level_ui/in_game_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "level/game_events.h"
#include "level/save_keys.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/content_without.h"
#include "tests/level_ui/small_level.h"

namespace rc::test {
namespace {

TEST(InGameUI, TheBackKeyPausesAndResumesButOnlyWhileThePauseButtonOrPanelIsShown) {
    SmallLevel level;
    level.load(7);
    level.backKey();
    // The panel comes up only after a 0.1 s delay, so 0.2 s is enough to see it; resuming below
    // takes effect at once, with no step.
    level.world.stepSeconds(0.2);
    EXPECT_TRUE(level.shown("Pause Panel"));
    EXPECT_EQ(Time::timeScale(), 0);
    level.backKey();
    EXPECT_FALSE(level.shown("Pause Panel"));
    EXPECT_EQ(Time::timeScale(), 1);

    level.ui().PauseButton();
    level.backKey();  // within the first 0.1 s: neither the panel nor the button is shown
    level.world.stepSeconds(0.2);
    // Had the second key press counted as a resume, the panel would be missing here and the time
    // scale would be 1.
    EXPECT_TRUE(level.shown("Pause Panel")) << "the pause went on undisturbed";
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST(InGameUI, RegainingFocusRestoresTheTimeScaleItLost) {
    for (const bool paused : {false, true}) {
        SmallLevel level;
        level.load(7);
        if (paused) level.ui().PauseButton();
        level.world.stepSeconds(0.2);
        level.world.focusLost();
        level.world.step();
        EXPECT_EQ(Time::timeScale(), 0);
        level.world.focusGained();
        level.world.step();
        // The paused case is the telling one: focus must bring back the scale from before the
        // loss, which is 0 there, and not simply set 1.
        EXPECT_EQ(Time::timeScale(), paused ? 0 : 1) << (paused ? "paused" : "playing");
    }
}

TEST(InGameUI, ALevelLoadedWhileTheFocusIsCoveredWaitsForIt) {
    SmallLevel level;
    // Covered before the load, so the interface starts without focus instead of losing it while
    // running. It must still end at a scale of 1, although it has been at 0 from the start.
    level.world.world().coverFocus(true);
    level.load(7);
    EXPECT_FALSE(level.ui().hasFocus);
    EXPECT_EQ(Time::timeScale(), 0);
    level.world.world().coverFocus(false);
    level.world.step();
    EXPECT_TRUE(level.ui().hasFocus);
    EXPECT_EQ(Time::timeScale(), 1);
}

float groupVolume(const char* group) {
    // Starts at 1, which is neither the muted -80 nor the normal 0 the callers compare with, so a
    // failed read cannot pass as either. The check inside is an EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    float volume = 1;
    EXPECT_TRUE(AudioMixer::getFloat(group, volume)) << group;
    return volume;
}

// Music off leaves the effects playing and sound off leaves the music; neither lifts the
// pause panel's silence nor breaks it.
TEST(InGameUI, EachSwitchMutesOnlyItsOwnGroup) {
    struct Case {
        const char* group;
        const char* other;
        void (InGameUI::*toggle)();
        const Ref<Image> InGameUIPause::*button;
    };
    const Case cases[] = {{"music", "sound", &InGameUI::musicGP, &InGameUIPause::musicButton2},
                          {"sound", "music", &InGameUI::soundGP, &InGameUIPause::soundButton2}};
    for (const auto& c : cases) {
        SmallLevel level;
        level.load(7);
        (level.ui().*c.toggle)();
        // The first toggle mutes by volume, -80 for its own group and 0 for the other. The
        // listener must keep running, since pausing it would silence both groups.
        EXPECT_EQ(groupVolume(c.group), -80) << c.group;
        EXPECT_EQ(groupVolume(c.other), 0) << c.group;
        EXPECT_FALSE(AudioListener::isPaused()) << c.group;
        EXPECT_EQ((level.ui().*c.button)->sprite.path, "art/switch_off.json") << c.group;

        level.ui().PauseButton();
        level.world.step(30);
        (level.ui().*c.toggle)();
        // The second toggle comes during a pause: the group's volume returns to 0 while the
        // listener stays paused, so the switch and the pause are two separate silences.
        EXPECT_EQ(groupVolume(c.group), 0) << c.group;
        EXPECT_TRUE(AudioListener::isPaused()) << c.group << ": the pause stays silent";
    }
}

TEST(InGameUI, TurningSoundBackOnKeepsTheMusicMuted) {
    SmallLevel level;
    level.load(7);
    level.ui().musicGP();
    level.ui().soundGP();
    // Sound goes off and on again while music is off; a restore that wrote both groups would lift
    // music back to 0 here.
    level.ui().soundGP();
    float music = 0;
    ASSERT_TRUE(AudioMixer::getFloat("music", music));
    EXPECT_EQ(music, -80);
    EXPECT_FALSE(InGameUI::isMusic);
    EXPECT_TRUE(InGameUI::isSound);
}

TEST(InGameUI, EveryWayHomeLeavesTheLevelPlayableWhileTheMenuIsNotBuilt) {
    struct Case {
        const char* way;
        void (InGameUI::*act)();
    };
    const Case cases[] = {
        {"home", &InGameUI::HomeButton},
        {"home from pause or failure", &InGameUI::HomePauseFailActiver},
        {"first home", &InGameUI::Home_MainMenuActiver},
        {"menu after a win", &InGameUI::Next_MainMenu},
    };
    // Content with the menu scene taken out, so each way home fails to load it and has to put the
    // level back as it was.
    const ContentWithout noMenu{"3_MainMenu"};
    for (const auto& c : cases) {
        for (const bool paused : {false, true}) {
            TestWorld world(noMenu.path());
            world.loadScene(3);
            world.step();
            InGameUI& ui = *InGameUI::instance;
            if (paused) ui.PauseButton();
            // Gives the pause panel time to appear before the press, so the paused rows start from
            // a finished pause.
            world.stepSeconds(0.2);
            (ui.*c.act)();
            world.stepSeconds(1);
            EXPECT_EQ(SceneManager::activeSceneName(), "Level1") << c.way;
            EXPECT_FALSE(ui.LoadingPanel->activeSelf()) << c.way;
            // Rows that were not paused have no panel or silence to restore, so they end with the
            // scene and loading panel checks.
            if (!paused) continue;
            // The pause panel is still up, so the level is paused as before the press.
            EXPECT_TRUE(ui.PauseUi->activeSelf()) << c.way;
            EXPECT_EQ(Time::timeScale(), 0) << c.way;
            EXPECT_TRUE(AudioListener::isPaused()) << c.way;
        }
    }
}

TEST(InGameUI, EveryWayHomeReachesTheMenu) {
    // The same four ways as above, now with the full content, so that one second later the menu is
    // the active scene.
    for (auto act : {&InGameUI::HomeButton, &InGameUI::HomePauseFailActiver,
                     &InGameUI::Home_MainMenuActiver, &InGameUI::Next_MainMenu}) {
        TestWorld world;
        world.loadScene(3);
        world.step();
        (InGameUI::instance.get()->*act)();
        world.stepSeconds(1);
        EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
    }
}

// Going home saves the cool-down as a pair and leaves a reward that is due to be claimed.
TEST(InGameUI, HomeSavesTheCoolDownAndLeavesADueRewardDue) {
    for (int claimed : {0, 1}) {
        TestWorld world;
        SaveStore::setInt(keys::Claimed, claimed);
        SaveStore::setFloat(keys::Ctime, 500);
        world.loadScene(3);
        world.step();
        // Moves the wall clock, not the game clock, by 100 s; the cool-down is expected to shrink
        // by that amount.
        world.advanceWallClock(100);
        InGameUI::instance->HomeButton();
        EXPECT_EQ(SaveStore::getInt(keys::Claimed), claimed);
        // The leaving time is saved as the decimal text of the clock's binary value. An exact
        // match needs the wall clock to stand still between the press and this line.
        EXPECT_EQ(SaveStore::getString(keys::TimeAtLeave),
                  std::to_string(WallClock::now().toBinary()));
        // With the last reward claimed, 500 - 100 leaves 400 s to wait. With one still due, 0 is
        // saved, so no new wait begins before it is claimed.
        EXPECT_NEAR(SaveStore::getFloat(keys::Ctime), claimed ? 400 : 0, 0.1) << claimed;
    }
}

// Counts over the whole log of sent events, so a caller gets a true number only if the log was
// empty when its level began.
int retriesSent() {
    int retries = 0;
    for (const auto& e : AnalyticsControl::sent())
        if (e.name == "retry") ++retries;
    return retries;
}

TEST(InGameUI, RetryIsReportedAtTheFirstRestartOfALevelOnly) {
    SmallLevel level;
    level.load(9);
    level.ui().Restart();
    // No step separates the two presses, so the first must have saved its mark before it returns
    // for the second to stay silent.
    level.ui().Restart();
    EXPECT_EQ(retriesSent(), 1);
    // Scene 9 is reported as index 7, two below the scene number, and the saved mark uses the same
    // index.
    EXPECT_EQ(AnalyticsControl::sent().back().parameters.at("index"), 7);
    EXPECT_EQ(SaveStore::getInt(keys::levelRestart(7)), 1);
}

TEST(InGameUI, RetryIsNotReportedForALevelRestartedInAnEarlierRun) {
    SmallLevel level;
    // Plants the mark an earlier run would have left; it alone must keep the first restart of this
    // run from being reported.
    SaveStore::setInt(keys::levelRestart(7), 1);
    level.load(9);
    level.ui().Restart();
    EXPECT_EQ(retriesSent(), 0);
}

TEST(InGameUI, ALevelStartIsReportedWithTheLevelNumber) {
    SmallLevel level;
    SaveStore::setInt(keys::AdventureLevelStar, 1);
    level.load(75);
    const auto& sent = AnalyticsControl::sent();
    ASSERT_GE(sent.size(), 2u);
    // Two numberings meet here: scene 75 gives 58 in the event name, 17 below the scene, but 73 in
    // level_index, 2 below it. The general event must come before the adventure one.
    EXPECT_EQ(sent[0].name, "level_start_58");
    EXPECT_EQ(sent[0].parameters.at("level_index"), 73);
    EXPECT_EQ(sent[1].name, "Adventure_level_start_58");
}

TEST(InGameUI, AdventureLevelsShowTheExtraDiamondCounterExceptTheTwoFinales) {
    struct Case {
        int scene;
        bool extra;
    };
    // The rows sit on the edges: 72 is the last scene before the extra counter, 73 the first with
    // it, and 77 and 82 are the finales that go back to the plain one.
    const Case cases[] = {{72, false}, {73, true}, {76, true}, {77, false},
                          {78, true},  {81, true}, {82, false}};
    for (const auto& c : cases) {
        SmallLevel level;
        level.load(c.scene);
        EXPECT_EQ(level.shown("Diamonds Extra"), c.extra) << c.scene;
        // The two counters exclude each other, so exactly one is shown in each scene.
        EXPECT_EQ(level.shown("Diamonds"), !c.extra) << c.scene;
    }
}

TEST(InGameUI, TheRescueTextHidesDuringAPauseOnlyOnceEveryEnemyIsDown) {
    for (const int enemies : {0, 1}) {
        SmallLevel level;
        level.load(22, Json::object(), enemies);
        level.ui().PauseButton();
        EXPECT_EQ(level.shown("Rescue Text"), enemies > 0) << enemies << " enemies";
        // Hidden by hand so the resume can be judged in both rows: with no enemies it must show
        // the text again, with one it must leave the text as it finds it.
        level.part("Rescue Text").setActive(false);
        level.ui().ResumeButton();
        EXPECT_EQ(level.shown("Rescue Text"), enemies == 0) << enemies << " enemies";
    }
}

TEST(InGameUI, TheCaptiveCriesFromTwoAndAHalfToFourSecondsAndTwiceAfterAResume) {
    SmallLevel level;
    // Adds a sound object to the scene and points the manager's princeobjdie field at it by id, so
    // its AudioSource can be watched.
    level.load(30, patchOf(R"({"objects": {
        "Captive Cry": {"id": "cry", "components": [{"class": "AudioSource"}]},
        "GameManager": {"components": {"GameManager": {"fields": {"princeobjdie": {"ref": "cry"}}}}}}})"));
    const auto crying = [&] {
        return level.part("Captive Cry").getComponent<AudioSource>()->enabled();
    };
    // Takes a moment on the unscaled clock, which also runs during a pause, and steps only the
    // difference: at 2.4, at(2.6) steps 0.2 s. The moments must therefore be asked for in rising
    // order.
    const auto at = [&](double seconds) {
        level.world.stepSeconds(seconds - level.world.world().clock().unscaledTime);
        return crying();
    };
    EXPECT_FALSE(crying());
    EXPECT_FALSE(at(2.4));
    EXPECT_TRUE(at(2.6));
    EXPECT_TRUE(at(3.9));
    EXPECT_FALSE(at(4.1));

    level.ui().PauseButton();
    level.world.stepSeconds(0.2);
    level.ui().ResumeButton();
    const double resumed = level.world.world().clock().unscaledTime;
    // After a resume the cry starts at once, has stopped by 2 s, is back at 3 s and is over by 4.2
    // s, all counted from the resume.
    EXPECT_TRUE(at(resumed + 0.1));
    EXPECT_FALSE(at(resumed + 2));
    EXPECT_TRUE(at(resumed + 3));
    EXPECT_FALSE(at(resumed + 4.2));
}

TEST(InGameUI, TheHintBulbLightsAfterAFailureFromScene6On) {
    struct Case {
        int scene;
        int failures;
        bool lit;
    };
    // The first three rows vary one condition at a time around the edge: scene 5 is too early even
    // after a failure, and scene 6 needs at least one.
    const Case cases[] = {{5, 1, false}, {6, 1, true}, {6, 0, false}, {40, 2, true}};
    for (const auto& c : cases) {
        SmallLevel level;
        InGameUI::failcount = c.failures;
        // The bulb's child starts inactive, so it can be shown only if the interface lit it.
        level.load(c.scene, patchAt("objects/IdeaBulb/children",
                                    patchOf(R"([{"name": "Bulb", "active": false}])")));
        EXPECT_EQ(level.shown("Bulb"), c.lit) << c.scene << " after " << c.failures;
    }
}

TEST(InGameUI, TheRemainingTimeTurnsRedAtTheWarningAndStaysRed) {
    SmallLevel level;
    // With 12.5 s in all, 9.5 s remain after the first 3, so the warning falls in between. The
    // next 15 s run well past the end, where the colour must not change back.
    level.load(7, managerFields({{"totalTime", 12.5}}));
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    EXPECT_EQ(level.ui().RemTimeText->color, white);
    level.world.stepSeconds(3);
    EXPECT_EQ(level.ui().RemTimeText->color, red);
    level.world.stepSeconds(15);
    EXPECT_TRUE(level.gm().alarm) << "the time ran out";
    EXPECT_EQ(level.ui().RemTimeText->color, red);
}

TEST(InGameUI, AReplacedInterfaceNoLongerAnswersTheEvents) {
    SmallLevel level;
    level.load(7);
    // Taken before the second interface exists, so the destroy below hits the old one whichever of
    // the two ui() would then return.
    GameObject& first = level.ui().gameObject();
    GameObject::instantiate(level.gm().inGameUITemplate.get());
    GameObject::destroy(&first);
    level.world.step();
    // One handler is the only right count: two would mean the old interface still listens, none
    // that its removal took the new one's handler along.
    EXPECT_EQ(GameEvents::OnGameOver.handlerCount(), 1u);
    EXPECT_EQ(GameEvents::OnGameComplete.handlerCount(), 1u);
}

TEST(InGameUI, TheLinkButtonsOpenTheConfiguredAddresses) {
    SmallLevel level;
    level.load(7);
    const std::pair<void (InGameUI::*)(), const char*> links[] = {
        {&InGameUI::RateUs, "store_page"},           {&InGameUI::FBUs, "facebook"},
        {&InGameUI::YoutubeUs, "youtube"},           {&InGameUI::TwitterUs, "twitter"},
        {&InGameUI::Privacy_link, "privacy_policy"},
    };
    for (const auto& [open, name] : links) {
        (level.ui().*open)();
        ASSERT_FALSE(DeviceControl::openedUrls().empty()) << name;
        EXPECT_EQ(DeviceControl::openedUrls().back(), Links::url(name));
    }
    // The loop looks only at the last address, so this total is what shows that no button opened
    // more than one.
    EXPECT_EQ(DeviceControl::openedUrls().size(), std::size(links));
}

}  // namespace
}  // namespace rc::test
