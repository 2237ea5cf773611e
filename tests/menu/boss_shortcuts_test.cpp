/*
 * Calls the main menu's boss and shop handlers directly and checks which scene follows, which
 * notice shows and what becomes of the saved flags. Handlers are kept as member pointers in
 * tables, and each case runs on a menu of its own, because a handler may replace the menu scene
 * with a level. The last test covers a level unlocked by a rewarded video instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/rewarded_on_complete.h"
#include "platform/device.h"
#include "tests/menu/menu_fixture.h"

namespace rc::test {
namespace {

using Handler = void (MainMenu::*)();

TEST(BossShortcuts, EachLoadsItsBossLevelOrSaysItIsComing) {
    struct Case {
        Handler handler;
        const char* scene;  ///< "" when the level is not built
    };
    const Case cases[] = {
        {&MainMenu::LevelTenOpen, "Level10"}, {&MainMenu::LevelTowentyOpen, ""},
        {&MainMenu::LevelThirtyOpen, ""},     {&MainMenu::LevelFortyOpen, ""},
        {&MainMenu::LevelFiftyOpen, ""},      {&MainMenu::LevelSixtyOpen, ""},
        {&MainMenu::LevelSeventyOpen, ""},    {&MainMenu::SelectLevelActive40, ""},
        {&MainMenu::SelectLevelActive50, ""}, {&MainMenu::SelectLevelActive60, ""},
        {&MainMenu::SelectLevelActive70, ""},
    };
    for (const Case& c : cases) {
        SmallMenu menu;
        menu.load();
        (menu.menu().*c.handler)();
        // The scene is read only after a frame, which gives a requested load the time to happen.
        menu.world.step();
        // An unbuilt level must leave the player in the menu with the notice showing.
        const bool built = *c.scene != '\0';
        EXPECT_EQ(menu.scene(), built ? c.scene : "3_MainMenu");
        if (!built) {
            EXPECT_TRUE(menu.shown("ComingSoonText"));
        }
    }
}

// No earlier level is saved here, so each handler has to refuse: the menu stays, the tutorial
// button is hidden and the shop's request is kept. `before` names the key that is absent and
// serves only to label failures.
TEST(BossShortcuts, TheShopsPlayButtonsNeedTheLevelBeforeTheBoss) {
    struct Case {
        Handler handler;
        const char* before;
        const char* tutorialButton;
    };
    const Case cases[] = {
        {&MainMenu::SelectLevelActive10, "Level9", "Tutorial_select_button0"},
        {&MainMenu::SelectLevelActive20, "Level19", "Tutorial_select_button1"},
        {&MainMenu::SelectLevelActive30, "Level29", "Tutorial_select_button2"},
    };
    for (const Case& c : cases) {
        SmallMenu menu;
        SaveStore::setInt("Is_Store", 1);
        // The button is made active in the scene, otherwise its hiding could not be seen.
        menu.load(
            patchAt(std::string("objects/Canvas/children/") + c.tutorialButton + "/active", true));
        (menu.menu().*c.handler)();
        menu.world.step();
        EXPECT_EQ(menu.scene(), "3_MainMenu") << c.before;
        EXPECT_FALSE(menu.world.object(c.tutorialButton)->activeSelf()) << c.before;
        EXPECT_EQ(SaveStore::getInt("Is_Store"), 1) << c.before;
    }
}

TEST(BossShortcuts, TheFirstBossClearsTheShopsRequestsOnlyWhenItStarts) {
    SmallMenu menu;
    SaveStore::setInt("Level9", 1);
    SaveStore::setInt("Is_Store", 1);
    SaveStore::setInt("IsFalseMenu", 1);
    menu.load();
    SaveStore::setInt("Is_Store", 1);  // the set-up acted on it; the shop asks again
    SaveStore::setInt("IsFalseMenu", 1);
    menu.menu().SelectLevelActive10();
    menu.world.step();
    EXPECT_EQ(menu.scene(), "Level10");
    EXPECT_EQ(SaveStore::getInt("Is_Store"), 0);
    EXPECT_EQ(SaveStore::getInt("IsFalseMenu"), 0);

    SmallMenu unbuilt;
    // Level19 lets the handler past its check, so what keeps the player in the menu is that the
    // level isn't built, and the notice says so.
    SaveStore::setInt("Level19", 1);
    unbuilt.load();
    SaveStore::setInt("Is_Store", 1);
    unbuilt.menu().SelectLevelActive20();
    unbuilt.world.step();
    EXPECT_EQ(unbuilt.scene(), "3_MainMenu");
    EXPECT_TRUE(unbuilt.shown("ComingSoonText"));
}

// A level bought by video needs a selection that the player opened in this visit to the
// menu; one opened in an earlier visit does not count.
TEST(LevelSelection, ALevelUnlockByVideoNeedsTheLevelPanelsOpenedInThisVisit) {
    const Json dispatcher =
        patchAt("objects/Dispatcher/components/RewardedOnComplete", Json::object());
    for (const bool opened : {false, true}) {
        SmallMenu menu;
        menu.load(dispatcher);
        // This opening belongs to the first visit. The load after it starts a second one, so with
        // `opened` false only the stale selection exists and the reward must unlock nothing.
        menu.openLevels();
        menu.load(dispatcher);
        if (opened) menu.openLevels();
        // With the value 2 the reward saves Level15, so it has to be set before GetReward() runs.
        MainMenu::videoNumber = 2;
        RewardedOnComplete::instance->GetReward();
        menu.world.step();
        EXPECT_EQ(SaveStore::getInt("Level15"), opened ? 1 : 0) << opened;
        EXPECT_EQ(RewardedOnComplete::isShareOrRewardedDoneForUnlockLevel_16, opened) << opened;
    }
}

}  // namespace
}  // namespace rc::test
