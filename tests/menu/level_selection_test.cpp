/*
 * Follows a level choice from the press to the loaded scene, and checks which panel the selection
 * opens on and what it counts. A press saves LevelName and starts a pause of 2.25 s; the name is
 * read again when the pause ends, and it is then either loaded or refused. The tests step the
 * world to just before and just after such moments. They write the save before the menu loads,
 * except where a change during the pause is the point.
 */
#include "menu/level_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "menu/adventure_button_script.h"
#include "menu/button_script.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/menu/menu_fixture.h"

namespace rc::test {
namespace {

// Tries the classic script first and falls back to the adventure one, so the named button must
// carry one of the two. It calls the pointer handler directly and does not step the world.
void press(SmallMenu& menu, std::string_view button) {
    GameObject& b = menu.object(button);
    if (auto* classic = b.getComponent<ButtonScript>())
        classic->onPointerDown({});
    else
        b.getComponent<AdventureButtonScript>()->onPointerDown({});
}

std::string text(const SmallMenu& menu, std::string_view name) {
    return menu.object(name).getComponent<Text>()->text;
}

TEST(LevelSelection, APressedLevelLoadsOnceAfterTheLoadingPause) {
    SmallMenu menu;
    SaveStore::setInt("Is_Adventuremode", 1);
    SaveStore::setInt("weeklyReward", 1);
    SaveStore::setInt("Claimed", 1);
    SaveStore::setFloat("Ctime", 1234);
    SaveStore::setString("TimeAtLeave", std::to_string(WallClock::now().toBinary()));
    menu.load();
    // Moves the wall clock 34 s past the saved leaving time, which brings the saved cool-down of
    // 1234 down to the 1200 expected at the end.
    menu.world.advanceWallClock(34);
    menu.menu().AdventureBtn();
    menu.world.step();
    press(menu, "AdventureLevel3");
    // No step lies between the two presses, so the first one has to block further presses at once,
    // not from the next frame on.
    press(menu, "AdventureLevel1");  // a second press while the first one loads
    EXPECT_EQ(SaveStore::getString("LevelName"), "AdventureLevel3");
    menu.world.stepSeconds(0.3);
    EXPECT_FALSE(menu.shown("AdventureMode")) << "the selection gives way to the loading overlay";
    EXPECT_TRUE(menu.shown("LoadingUi"));
    // A third press, now with the overlay up, must not replace the saved name or restart the
    // pause.
    press(menu, "AdventureLevel1");
    // 0.3 + 1.85 = 2.15 s, still short of the pause; the 0.15 s after it make 2.30 s and let the
    // load happen.
    menu.world.stepSeconds(1.85);
    EXPECT_EQ(menu.scene(), "3_MainMenu") << "2.25 s have not passed";
    menu.world.stepSeconds(0.15);
    EXPECT_EQ(menu.scene(), "AdventureLevel3");
    EXPECT_EQ(SaveStore::getString("LevelName"), "AdventureLevel3");
    EXPECT_FLOAT_EQ(SaveStore::getFloat("Ctime"), 1200) << "the cool-down as it stands";
    // The leaving time is written together with the cool-down; an old time beside the new value
    // would take the same 34 s off twice.
    EXPECT_EQ(SaveStore::getString("TimeAtLeave"), std::to_string(WallClock::now().toBinary()));
}

TEST(LevelSelection, ANameWithoutLevelIsIgnored) {
    SmallMenu menu;
    menu.load();
    LevelSelection& selection = menu.openLevels();
    selection.buttonDown("Settings");
    // Longer than the 2.25 s pause, so a load wrongly started by this name would show up in the
    // checks.
    menu.world.stepSeconds(3);
    EXPECT_FALSE(SaveStore::hasKey("LevelName"));
    EXPECT_TRUE(menu.shown("LevelSelectionUI"));
    EXPECT_FALSE(menu.shown("LoadingUi"));
}

// A saved name that is not a built level loads nothing, and the player is back on the
// selection with no overlay left over; only a level of the game that is not built yet says
// it is coming.
TEST(LevelSelection, ARefusedNameLoadsNothingAndGivesTheSelectionBack) {
    struct Case {
        std::string name;
        bool comingSoon;
    };
    // The refused rows are near misses: an existing scene that is no level, paths to a level file,
    // a trailing space, a number below the first level, and 1048576 digits, far more than an
    // integer type holds.
    const Case cases[] = {
        {"Level45", true},
        {"AdventureLevel7", true},
        {"3_MainMenu", false},
        {"scenes/Level1.json", false},
        {"../content/scenes/Level1", false},
        {"Level1 ", false},
        {"Level0", false},
        {"Level" + std::string(1 << 20, '9'), false},
    };
    for (const Case& c : cases) {
        SmallMenu menu;
        menu.load();
        LevelSelection& selection = menu.openLevels();
        // A valid name gets the press accepted. The name is then swapped during the pause, so what
        // is tested is the check made at load time and not the one made at the press.
        selection.buttonDown("Level1");
        menu.world.stepSeconds(0.3);
        SaveStore::setString("LevelName", c.name);  // changed behind the menu's back
        // 0.3 + 2.1 = 2.4 s, past the pause.
        menu.world.stepSeconds(2.1);
        // The failure text is cut to 40 characters because one of the names is over a million
        // long.
        EXPECT_EQ(menu.scene(), "3_MainMenu") << c.name.substr(0, 40);
        EXPECT_FALSE(menu.shown("LoadingUi")) << c.name.substr(0, 40);
        EXPECT_TRUE(menu.shown("LevelSelectionUI")) << c.name.substr(0, 40);
        EXPECT_EQ(menu.shown("ComingSoonText"), c.comingSoon) << c.name.substr(0, 40);
        EXPECT_FALSE(SaveStore::hasKey("Ctime"));

        // The same selection object is pressed again: the refusal must have ended its loading
        // state, or this press would be ignored like a second press during a load.
        selection.buttonDown("Level1");
        menu.world.stepSeconds(2.4);
        EXPECT_EQ(menu.scene(), "Level1") << "a refused load leaves the selection usable";
    }
}

TEST(LevelSelection, TheComingSoonNoticeGoesAgain) {
    SmallMenu menu;
    menu.load();
    // Unlike a name that is no level, this one is accepted at the press and goes through the
    // pause, so the notice appears only after 2.25 s.
    menu.openLevels().buttonDown("Level45");
    menu.world.stepSeconds(2.3);
    EXPECT_TRUE(menu.shown("ComingSoonText"));
    // 2.3 + 1.7 = 4.0 s after the press, when the notice has to be gone.
    menu.world.stepSeconds(1.7);
    EXPECT_FALSE(menu.shown("ComingSoonText"));
}

TEST(LevelSelection, OpensOnThePanelTheProgressHasReached) {
    struct Case {
        std::vector<const char*> completed;
        const char* panel;
    };
    // The highest completed threshold decides: 15, 30, 45, 60 and 70 lead to panels 1 to 5. Lower
    // ones may be missing, as in the row with level 45 alone.
    const Case cases[] = {
        {{}, "Panel0"},          {{"Level15"}, "Panel1"}, {{"Level30", "Level15"}, "Panel2"},
        {{"Level45"}, "Panel3"}, {{"Level60"}, "Panel4"}, {{"Level70", "Level45"}, "Panel5"},
    };
    for (const Case& c : cases) {
        SmallMenu menu;
        for (const char* key : c.completed) SaveStore::setInt(key, 1);
        // Outside the Panel4 row the key exists with the value 0, so a level counts as completed
        // by its value and not because its key is there.
        SaveStore::setInt("Level60", std::string(c.panel) == "Panel4" ? 1 : 0);
        menu.load();
        menu.openLevels();
        // Goes through panels 0 to 6, so a second panel left open fails as well as a wrong one.
        for (int p = 0; p < 7; ++p) {
            const std::string panel = "Panel" + std::to_string(p);
            EXPECT_EQ(menu.shown(panel), panel == c.panel) << c.panel << " " << panel;
        }
        menu.world.step();
    }
}

TEST(LevelSelection, AModeButtonChoosesItsPanelAndThePanelNumberIsChecked) {
    SmallMenu menu;
    menu.load();
    LevelSelection& selection = menu.openLevels();
    selection.Panel(1);
    EXPECT_TRUE(menu.shown("Panel1"));
    EXPECT_FALSE(menu.shown("Panel0"));
    // One below the first index, one past the last and far outside; each leaves the current panel
    // open instead of closing it.
    for (const int wrong : {-1, 7, 1000}) {
        selection.Panel(wrong);
        EXPECT_TRUE(menu.shown("Panel1")) << wrong;
    }
}

// Levels are grouped by tens: 3 + 2 = 5 stars in the first group, 1 in the second and 6 in total,
// where counting the adventure stars would give 9. Levels 1 and 10 are both completed in the first
// group, which pins its upper edge.
TEST(LevelSelection, CountsTheStarsAndCompletedLevelsOfEachGroup) {
    SmallMenu menu;
    SaveStore::setInt("Level1Stars", 3);
    SaveStore::setInt("Level2Stars", 2);
    SaveStore::setInt("Level11Stars", 1);
    SaveStore::setInt("Level1", 1);
    SaveStore::setInt("Level10", 1);
    SaveStore::setInt("Level11", 1);
    SaveStore::setInt("AdventureLevel1Stars", 3);  // the adventure chapter is not counted
    menu.load();
    LevelSelection& selection = menu.openLevels();
    menu.world.step();
    EXPECT_EQ(selection.Mod1Stars, 5);
    EXPECT_EQ(selection.Mod2Stars, 1);
    EXPECT_EQ(selection.TotalStars, 6);
    EXPECT_EQ(selection.TenLevels, 2) << "group 1 runs to level 10";
    EXPECT_EQ(selection.TowentyLevels, 1);
    EXPECT_EQ(text(menu, "Mode 1 Stars"), "5");
    EXPECT_EQ(text(menu, "Mode 2 Stars"), "1");
    EXPECT_EQ(text(menu, "Ten Levels"), "2");
    EXPECT_EQ(text(menu, "Towenty Levels"), "1");
    EXPECT_EQ(text(menu, "Total Stars"), "6");
    EXPECT_EQ(text(menu, "Total Stars 2"), "6");
}

// Saved counts are held to their ranges before they are added, so that an edited save
// neither inflates the totals nor wraps them around.
TEST(LevelSelection, EditedCountsAreHeldToTheirRanges) {
    SmallMenu menu;
    for (int level = 1; level <= 80; ++level) {
        // Two such values added unchecked make 4,000,000,000, beyond a 32-bit int. Held to 3 each,
        // ten levels give 30 and eighty give 240.
        SaveStore::setInt("Level" + std::to_string(level) + "Stars", 2'000'000'000);
        // Odd levels hold a huge value that counts as 1 and even ones a negative that counts as 0,
        // which leaves 5 completed in each ten.
        SaveStore::setInt("Level" + std::to_string(level), level % 2 ? 1'000'000 : -5);
    }
    menu.load();
    LevelSelection& selection = menu.openLevels();
    menu.world.step();
    EXPECT_EQ(selection.TotalStars, 80 * 3);
    EXPECT_EQ(selection.Mod1Stars, 30);
    EXPECT_EQ(selection.Mod7Stars, 30);
    EXPECT_EQ(selection.TenLevels, 5);
    EXPECT_EQ(selection.SeventyLevels, 5);
}

TEST(LevelSelection, IsTheInstanceOnlyOnceItsPanelsWereShownInThisMenu) {
    SmallMenu menu;
    menu.load();
    menu.world.step(3);
    EXPECT_FALSE(LevelSelection::instance) << "the panels are hidden until a mode opens";
    // Called while there is no instance, so the menu has to get through it without a selection.
    menu.menu().OpenLSPanel();  // nothing to choose yet
    LevelSelection& selection = menu.openLevels();
    EXPECT_EQ(LevelSelection::instance.get(), &selection);
    menu.world.loadSceneText(R"({"objects": []})", "Level1", 3);
    // The static reference has to read as empty once the scene that owned the selection is
    // replaced.
    EXPECT_FALSE(LevelSelection::instance) << "gone with its menu";
}

}  // namespace
}  // namespace rc::test
