/*
 * Tests how level buttons react to saved progress: SaveStore is filled, the menu is loaded and a
 * mode opened, and the buttons are then read for their marks, stars and enabled parts. What a
 * button shows follows from the save, so progress is written before the load. The helpers find the
 * parts of a button by child position, which ties the checks to the order of children in the
 * scene. The container test builds a scene of its own from text, so its names and links owe
 * nothing to the menu.
 */
#include <gtest/gtest.h>

#include "menu/adventure_button_script.h"
#include "menu/button_script.h"
#include "menu/level_unlock.h"
#include "menu/levels.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/menu/menu_fixture.h"

namespace rc::test {
namespace {

// Child 0 of a button holds the marks and the mark number is an index below it. activeSelf reads
// the mark's own flag, so a hidden parent does not turn the answer to false.
bool markShown(const SmallMenu& menu, std::string_view button, int mark) {
    return menu.object(button).transform().getChild(0)->getChild(mark)->gameObject().activeSelf();
}

// Counts the active children of child 2; each bool adds 0 or 1. The count alone does not tell
// which stars are on.
int starsShown(const SmallMenu& menu, std::string_view button) {
    const Transform& stars = *menu.object(button).transform().getChild(2);
    int shown = 0;
    for (int k = 0; k < stars.childCount(); ++k)
        shown += stars.getChild(k)->gameObject().activeSelf();
    return shown;
}

// Both halves count: the script must be enabled and the Button interactable, so a level that is
// locked in only one of the two ways is still not usable.
bool usable(const SmallMenu& menu, std::string_view button) {
    const GameObject& b = menu.object(button);
    return b.getComponent<ButtonScript>()->enabled() && b.getComponent<Button>()->interactable;
}

constexpr int completedMark = 1, frontierMark = 2;

TEST(LevelUnlock, AFreshSaveLeavesOnlyTheFirstLevelUsableAndMarksNothing) {
    SmallMenu menu;
    menu.load();
    menu.openLevels();
    EXPECT_TRUE(usable(menu, "Level1"));
    for (const char* locked : {"Level2", "Level3", "Level4"}) EXPECT_FALSE(usable(menu, locked));
    // Asked before the world steps, while a requested call is still pending; afterwards it could
    // already have run.
    EXPECT_FALSE(menu.object("Level2").getComponent<LevelUnlock>()->isInvoking("turnRed"))
        << "the button after the first level never marks the way";
    EXPECT_TRUE(menu.object("Level3").getComponent<LevelUnlock>()->isInvoking("turnRed"));
    menu.world.step(2);
    for (const char* button : {"Level1", "Level2", "Level3", "Level4"}) {
        EXPECT_FALSE(markShown(menu, button, completedMark)) << button;
        EXPECT_FALSE(markShown(menu, button, frontierMark)) << button;
    }
}

// With levels 1 and 2 completed, level 3 is the first open one and level 4 the first locked one.
// The way-on mark sits two before the locked level, 4 - 2 = 2, so it shares a button with a
// completed mark.
TEST(LevelUnlock, CompletedLevelsOpenTheNextAndTheLastOneIsMarkedAsTheWayOn) {
    SmallMenu menu;
    SaveStore::setInt("Level1", 1);
    SaveStore::setInt("Level2", 1);
    menu.load();
    menu.openLevels();
    menu.world.step(2);
    EXPECT_TRUE(usable(menu, "Level2"));
    EXPECT_TRUE(usable(menu, "Level3")) << "the first level not yet completed is open";
    EXPECT_FALSE(usable(menu, "Level4"));
    EXPECT_TRUE(markShown(menu, "Level1", completedMark));
    EXPECT_TRUE(markShown(menu, "Level2", completedMark));
    EXPECT_FALSE(markShown(menu, "Level3", completedMark));
    EXPECT_TRUE(markShown(menu, "Level2", frontierMark)) << "two levels before the first locked";
    EXPECT_FALSE(markShown(menu, "Level1", frontierMark));
}

// The same rule in the other chapter: level 1 is completed, level 2 open and level 3 the first
// locked one, so the way-on mark falls on 3 - 2 = 1.
TEST(LevelUnlock, AdventureButtonsFollowTheirOwnChapter) {
    SmallMenu menu;
    SaveStore::setInt("Is_Adventuremode", 1);
    SaveStore::setInt("AdventureLevel1", 1);
    menu.load();
    menu.menu().AdventureBtn();
    menu.world.step(3);
    EXPECT_TRUE(menu.object("AdventureLevel2").getComponent<AdventureButtonScript>()->enabled());
    EXPECT_FALSE(menu.object("AdventureLevel3").getComponent<AdventureButtonScript>()->enabled());
    EXPECT_TRUE(markShown(menu, "AdventureLevel1", completedMark));
    EXPECT_TRUE(markShown(menu, "AdventureLevel1", frontierMark));
}

TEST(LevelButton, ShowsExactlyTheSavedStarsHeldToThree) {
    struct Case {
        int saved;
        int shown;
    };
    // The rows cover both ends of the range: 7 and 1 << 30 are held to 3, and -4 is held to 0.
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-4, 0}, {1 << 30, 3}}) {
        SmallMenu menu;
        SaveStore::setInt("Level1Stars", c.saved);
        // The patch starts the third star switched on. With 0 saved the button therefore has to
        // switch stars off, not only add the ones earned.
        menu.load(
            patchAt("objects/Canvas/children/Level Selection/children/LevelSelectionUI/"
                    "children/Panel0/"
                    "children/Level1/children/Stars/children/Star3/active",
                    true));
        menu.openLevels();
        EXPECT_EQ(starsShown(menu, "Level1"), c.shown) << c.saved;
        EXPECT_EQ(menu.object("Level1").getComponent<ButtonScript>()->StarsAchieved, c.shown);
        // With one star saved, a count of 1 would also be met by the third image; this ties the
        // count to the front of the row.
        EXPECT_TRUE(
            menu.object("Level1").transform().getChild(2)->getChild(0)->gameObject().activeSelf() ==
            (c.shown > 0))
            << "the first images are the ones shown";
    }
}

TEST(LevelButton, AClickEndsTheFirstVisitAndIsReported) {
    SmallMenu menu;
    SaveStore::setInt("AfterLevel5Main", 1);
    menu.load();
    menu.openLevels();
    menu.object("Level1").getComponent<ButtonScript>()->level_func(0);
    EXPECT_EQ(SaveStore::getInt("AfterLevel5Main"), 0);
    EXPECT_EQ(SaveStore::getInt("LevelOneFirsttime"), 1);
    // Asks for absence, not for a value: a click on a classic level must not write this key, while
    // the adventure click further down does.
    EXPECT_FALSE(SaveStore::hasKey("AdvnBtnFrstTime"));
    EXPECT_EQ(menu.sent("level_selection_58"), 1);
    // Reads the latest event, so it has to come before the adventure click, which reports an event
    // of its own. The index sent is the argument of level_func, counted from 0.
    EXPECT_EQ(AnalyticsControl::sent().back().parameters.at("level_index"), 0);

    menu.object("AdventureMode").setActive(true);
    menu.object("AdventureLevel1").getComponent<AdventureButtonScript>()->level_func(0);
    for (const char* key : {"AdventureLevelStar", "AdvnBtnFrstTime", "LevelOneFirsttime"})
        EXPECT_EQ(SaveStore::getInt(key), 1) << key;
    EXPECT_EQ(menu.sent("Adventure_level_selection_58"), 1);
}

// A container names its buttons in order and links each to the one before, whatever the
// scene called them; the first keeps the predecessor it has.
TEST(LevelsContainer, NamesItsButtonsInOrderAndLinksEachToTheOneBefore) {
    TestWorld world(menuFixtures);
    // A brings a predecessor from outside the container, B and C bring none, and C has no label
    // child, so naming has to manage without one.
    world.loadSceneText(R"({"objects": [
        {"name": "Elsewhere", "id": "elsewhere"},
        {"name": "Chapter", "components": [{"class": "Levels"}], "children": [
          {"name": "A", "components": [{"class": "LevelUnlock",
                                        "fields": {"PreviousLevel": {"ref": "elsewhere"}}}],
           "children": [{"name": "Label", "components": [{"class": "Text"}]}]},
          {"name": "B", "components": [{"class": "LevelUnlock"}],
           "children": [{"name": "Label", "components": [{"class": "Text"}]}]},
          {"name": "C", "components": [{"class": "LevelUnlock"}]}]}]})");
    const Levels& levels = *world.object("Chapter")->getComponent<Levels>();
    // Stops the test on a wrong size, since the loop below indexes three entries.
    ASSERT_EQ(levels.childs.size(), 3u);
    const char* names[] = {"Level1", "Level2", "Level3"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(levels.childs[i]->name(), names[i]);
    // The new name also reaches the label in the button's first child, not just the object.
    EXPECT_EQ(
        world.object("Level2")->transform().getChild(0)->gameObject().getComponent<Text>()->text,
        "Level2");
    EXPECT_EQ(world.object("Level1")->getComponent<LevelUnlock>()->PreviousLevel->name(),
              "Elsewhere");
    // Compares addresses, so the link must lead to the renamed object itself and not to another
    // one of the same name.
    EXPECT_EQ(world.object("Level2")->getComponent<LevelUnlock>()->PreviousLevel.get(),
              world.object("Level1"));
    EXPECT_EQ(world.object("Level3")->getComponent<LevelUnlock>()->PreviousLevel.get(),
              world.object("Level2"));
}

}  // namespace
}  // namespace rc::test
