/*
 * Drives the menu controller's mode screens on the small fixture menu, mostly by calling the
 * button handlers directly and then reading which panels are shown. The choice between classic and
 * adventure travels through two saved keys, ClassicBtn and AdventureBtn: the handlers that open a
 * mode write them, and PlayerBtn reads them to reopen the last one. Keys that describe the
 * player's past are set before load(), because the menu may read them as it starts. Where a result
 * needs a frame to appear, the world is stepped between the call and the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/mode_component.h"
#include "platform/animation.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/menu/menu_fixture.h"

namespace rc::test {
namespace {

// The fixture gives both mode buttons an Animator that starts disabled, so true means the menu
// switched it on. The object must have an Animator, as the result of the lookup is not tested.
bool animating(const SmallMenu& menu, const char* name) {
    return menu.object(name).getComponent<Animator>()->enabled();
}

TEST(Modes, AFreshSaveShowsComingSoonForTheAdventureAndPlayGoesNowhere) {
    SmallMenu menu;
    menu.load();
    menu.menu().AdventureBtn();
    menu.world.step();
    EXPECT_TRUE(menu.shown("ComingSoonText"));
    EXPECT_FALSE(menu.shown("AdventureMode"));
    menu.world.stepSeconds(1.5);
    EXPECT_TRUE(menu.shown("ComingSoonText"));
    // Together with the step and the 1.5 s before it, this passes the 1.6 s at which the notice
    // goes away; the check before it proves that it does not go early.
    menu.world.stepSeconds(0.2);
    EXPECT_FALSE(menu.shown("ComingSoonText")) << "gone after 1.6 s";
    // Asks whether the keys exist at all, since reading a missing key as 0 would hide a choice
    // written as 0.
    for (const char* key : {"AdventureBtn", "ClassicBtn", "AdvnBtnFrstTime"})
        EXPECT_FALSE(SaveStore::hasKey(key)) << key;
    EXPECT_EQ(menu.sent("game_start_58"), 0);

    // With neither choice saved there is nothing to go back to, so no panel opens and no start
    // event is sent.
    menu.menu().PlayerBtn();
    menu.world.step();
    EXPECT_FALSE(menu.shown("ModeSelectionUI"));
    EXPECT_FALSE(menu.shown("AdventureMode"));
    EXPECT_EQ(menu.sent("game_start_58"), 0);
}

TEST(Modes, PlayOpensTheClassicModesAndPlayerGoesBackToTheLastChoice) {
    SmallMenu menu;
    menu.load();
    menu.menu().PlayButton();
    menu.world.step();
    EXPECT_EQ(SaveStore::getInt("ClassicBtn"), 1);
    EXPECT_EQ(SaveStore::getInt("AdventureBtn"), 0);
    EXPECT_FALSE(menu.shown("MenuUI"));
    EXPECT_TRUE(menu.shown("ModeSelectionUI"));
    EXPECT_TRUE(animating(menu, "ModeAnim0"));
    EXPECT_FALSE(animating(menu, "ModeAnim1"));
    EXPECT_TRUE(LevelSelection::instance) << "the level selection comes with the mode panel";
    EXPECT_EQ(menu.sent("game_start_58"), 1);

    menu.menu().ModeSelectBackBtn();
    menu.menu().BackFromNewModeSelection();
    EXPECT_TRUE(MainMenu::Ismainselectload);
    // Hides the panel by hand, so that its being shown afterwards can only come from PlayerBtn.
    menu.object("ModeSelectionUI").setActive(false);
    menu.menu().PlayerBtn();
    menu.world.step();
    EXPECT_TRUE(menu.shown("ModeSelectionUI"));
    EXPECT_FALSE(menu.shown("MenuUI"));
    // Going back to the last choice counts as a start too, so the event is sent a second time.
    EXPECT_EQ(menu.sent("game_start_58"), 2);
}

TEST(Modes, TheOpenAdventureShowsItsHintUntilALevelIsChosenAndIsTheLastChoice) {
    SmallMenu menu;
    SaveStore::setInt("Is_Adventuremode", 1);
    // Starts with classic as the last choice, so the test sees the adventure button clear the
    // other key as well as set its own.
    SaveStore::setInt("ClassicBtn", 1);
    menu.load();
    menu.menu().AdventureBtn();
    menu.world.step();
    EXPECT_TRUE(menu.shown("AdventureMode"));
    EXPECT_TRUE(menu.shown("BGFirstTime5")) << "no adventure level chosen yet";
    EXPECT_EQ(SaveStore::getInt("AdventureBtn"), 1);
    EXPECT_EQ(SaveStore::getInt("ClassicBtn"), 0);
    EXPECT_FALSE(animating(menu, "ModeAnim0"));
    EXPECT_TRUE(animating(menu, "ModeAnim1"));
    EXPECT_TRUE(LevelSelection::instance->isActiveAndEnabled())
        << "the adventure buttons' presses are heard";

    menu.menu().AdventureModeBackBtn();
    EXPECT_FALSE(menu.shown("AdventureMode"));
    // Sets the key that ends the first-time hint, as if a level had been chosen.
    SaveStore::setInt("AdvnBtnFrstTime", 1);
    SaveStore::setInt("Is_Adventuremode", 0);  // the last choice alone decides
    menu.menu().PlayerBtn();
    menu.world.step();
    EXPECT_TRUE(menu.shown("AdventureMode"));
}

TEST(Modes, TheFirstVisitPlayKeepsTheAdventureChoiceAndShowsTheModeOverlay) {
    SmallMenu menu;
    // The first-visit handler sets the classic key without clearing this one, so both are 1 at
    // once afterwards, unlike after AdventureBtn, which clears the classic key.
    SaveStore::setInt("AdventureBtn", 1);
    menu.load();  // a fresh save: the first visit is under way
    menu.menu().PlayerFirstActive();
    menu.world.step();
    EXPECT_EQ(SaveStore::getInt("ClassicBtn"), 1);
    EXPECT_EQ(SaveStore::getInt("AdventureBtn"), 1);
    EXPECT_TRUE(menu.shown("ModeSelectionUI"));
    // Of overlays 0 to 4 just number 3 may be shown; the adventure's own hint, number 5, is
    // outside this loop.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu.shown(("BGFirstTime" + std::to_string(i)).c_str()), i == 3) << i;
}

TEST(Modes, TheArrowsPageThroughTheModes) {
    SmallMenu menu;
    menu.load();
    menu.menu().PlayButton();
    // Seven modes fill two pages, 0 to 3 and 4 to 6. The second call is one too many and must stay
    // on the last page.
    for (int twice = 0; twice < 2; ++twice) menu.menu().NextMode();
    for (int m = 0; m < 7; ++m)
        EXPECT_EQ(menu.object("ModeSelect" + std::to_string(m)).activeSelf(), m >= 4) << m;
    EXPECT_FALSE(menu.shown("NextArrowBtn"));
    EXPECT_TRUE(menu.shown("PrevArrowBtn"));
    // One step back is enough to reach the first page, which shows that the extra call forward was
    // not counted.
    menu.menu().PrevMode();
    for (int m = 0; m < 7; ++m)
        EXPECT_EQ(menu.object("ModeSelect" + std::to_string(m)).activeSelf(), m < 4) << m;
    EXPECT_TRUE(menu.shown("NextArrowBtn"));
    EXPECT_FALSE(menu.shown("PrevArrowBtn"));
}

TEST(Modes, AModeOpensWhenItsKeyIsSetAndIsTestedAgainWhenShownAgain) {
    SmallMenu menu;
    menu.load();
    menu.menu().PlayButton();
    menu.world.step();
    const auto interactable = [&](int m) {
        return menu.object("ModeSelect" + std::to_string(m)).getComponent<Button>()->interactable;
    };
    EXPECT_TRUE(interactable(0));
    // Stops before mode 4, because modes 4 to 6 are on the second page and have not been shown
    // yet.
    for (int m = 1; m < 4; ++m) {
        EXPECT_FALSE(interactable(m)) << m;
        EXPECT_FALSE(menu.object("ModeSelect" + std::to_string(m))
                         .transform()
                         .getChild(0)
                         ->gameObject()
                         .activeSelf());
    }
    SaveStore::setInt("stickman_mode2", 1);  // the boss of level 10 was won meanwhile
    menu.menu().ModeSelectBackBtn();
    // No frame passes between reopening the panel and the checks, so the lock has to be tested
    // again at the moment the button is shown, not in a later update.
    menu.menu().PlayButton();
    EXPECT_TRUE(interactable(1));
    EXPECT_TRUE(menu.object("ModeSelect1").transform().getChild(0)->gameObject().activeSelf());
    // The key opens its own mode alone; the next one stays locked.
    EXPECT_FALSE(interactable(2));
}

TEST(Modes, AModeButtonOpensItsLevelsAndBackReturnsToTheModes) {
    SmallMenu menu;
    // Level 15 lies in the second group of levels, so progress would pick Panel1. That makes the
    // two ways of opening the panels tell apart below: the mode's own group is Panel0.
    SaveStore::setInt("Level15", 1);
    menu.load();
    menu.menu().PlayButton();
    menu.world.stepSeconds(0.05);
    menu.menu().ModeClick();
    LevelSelection::instance->Panel(0);
    EXPECT_TRUE(menu.shown("LevelSelectionUI"));
    EXPECT_FALSE(menu.shown("ModeSelectionUI"));
    EXPECT_TRUE(menu.shown("Panel0")) << "the mode's own group, not the progress";
    menu.menu().LevelSelectionBackButton();
    EXPECT_FALSE(menu.shown("LevelSelectionUI"));
    EXPECT_TRUE(menu.shown("ModeSelectionUI"));
    // Opened this way, no mode has been picked, so the group comes from the saved progress.
    menu.menu().OpenLSPanel();
    EXPECT_TRUE(menu.object("Panel1").activeSelf()) << "chosen by progress";
}

}  // namespace
}  // namespace rc::test
