// The menu scene itself: a player who taps through it reaches a level, and a level that is
// not built yet says so.

#include <gtest/gtest.h>

#include <string>

#include "level/save_keys.h"
#include "menu/level_selection.h"
#include "menu/level_unlock.h"
#include "menu/main_menu.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Opens the full menu scene as a returning player sees it. The world is a member, so it exists
// before the constructor body writes the saved keys, and the keys are in place before the scene
// loads and reads them.
struct MenuScene {
    TestWorld world;

    MenuScene() {
        SaveStore::setInt(keys::FirstTime, 1);
        SaveStore::setInt(keys::Session, 1);
        SaveStore::setInt(keys::LevelOneFirsttime, 1);
        // Keeps the cross-promotion panel from opening over the buttons that the tests tap.
        MainMenu::hasAdShown = true;
        world.loadScene(2);
        world.step(2);
    }
    void tap(const char* name) {
        world.inject(tapEvent(name));
        world.step(3);
    }
    // An object that does not exist counts as not shown, so a misspelt name would let an
    // EXPECT_FALSE pass unnoticed.
    bool shown(const char* name) const {
        const GameObject* found = world.object(name);
        return found && found->activeInHierarchy();
    }
};

// Takes both outcomes of a level button in one visit: first the level without a scene, which must
// leave the panel usable, then Level1 from that same panel.
TEST(MenuScene, AChosenLevelLoadsAndAnUnbuiltOneSaysItIsComing) {
    MenuScene menu;
    menu.tap("Open_LevelPanel");
    ASSERT_TRUE(menu.shown("LevelSelectionUI"));
    EXPECT_TRUE(menu.shown("Level1"));
    // Level1 has not been won on this save, so the button after it cannot be pressed.
    EXPECT_FALSE(menu.world.object("Level2")->getComponent<Button>()->interactable);

    LevelSelection::instance->Panel(1);  // Level11 is not built
    // Marks the level before Level11 as won, so that the missing scene is what stops the load and
    // not the lock.
    SaveStore::setInt("Level10", 1);
    LevelSelection::instance->buttonDown("Level11");
    menu.world.stepSeconds(2.4);
    EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
    EXPECT_TRUE(menu.shown("ComingSoonText"));
    EXPECT_FALSE(menu.shown("LoadingUi"));
    EXPECT_TRUE(menu.shown("LevelSelectionUI"));

    LevelSelection::instance->Panel(0);
    menu.tap("Level1");
    // The loading screen is checked 0.3 s after the tap, while the menu is still there; 2 s later
    // the level must have replaced it.
    menu.world.stepSeconds(0.3);
    EXPECT_TRUE(menu.shown("LoadingUi"));
    menu.world.stepSeconds(2.0);
    EXPECT_EQ(SceneManager::activeSceneName(), "Level1");
    EXPECT_EQ(SaveStore::getString(keys::LevelName), "Level1");
    EXPECT_EQ(SaveStore::getInt(keys::AfterLevel5Main), 0);
}

// Walks all 70 levels, since a single wrong name or lock reference in the scene would break the
// chain of unlocking at that point.
TEST(MenuScene, EveryLevelButtonCarriesTheNameOfItsSceneAndTheLockOfItsPredecessor) {
    MenuScene menu;
    for (int level = 1; level <= 70; ++level) {
        const std::string name = keys::levelScene(level);
        const GameObject* button = menu.world.object(name);
        ASSERT_TRUE(button) << name;
        // Build indices run two ahead of the level numbers: Level1 is 3 and Level70 is 72.
        EXPECT_EQ(SceneManager::buildIndexOf(name), level + 2);
        const auto* lock = button->getComponent<LevelUnlock>();
        if (level == 1) {
            // Nothing comes before the first level, so its button must have no lock component; the
            // loop then skips the check of the predecessor.
            EXPECT_FALSE(lock);
            continue;
        }
        ASSERT_TRUE(lock) << name;
        EXPECT_EQ(lock->PreviousLevel->name(), keys::levelScene(level - 1));
    }
    for (int level = 1; level <= 10; ++level)
        EXPECT_TRUE(menu.world.object("AdventureLevel" + std::to_string(level)));
}

TEST(MenuScene, TheAdventureButtonsAreHeardWhileTheirPanelIsOpen) {
    MenuScene menu;
    // The key is written after the menu has loaded, and the adventure button must still open its
    // panel.
    SaveStore::setInt(keys::Is_Adventuremode, 1);
    menu.world.object("MenuUI")->setActive(true);
    MainMenu::Instance->AdventureBtn();
    menu.world.step(2);
    ASSERT_TRUE(menu.shown("AdventureMode"));
    menu.tap("AdventureLevel1");
    EXPECT_EQ(SaveStore::getString(keys::LevelName), "AdventureLevel1");
    menu.world.stepSeconds(2.4);
    // The same 2.4 s wait as for Level11: the failed load ends with the notice, and the adventure
    // panel stays open.
    EXPECT_TRUE(menu.shown("ComingSoonText")) << "the adventure levels are not built yet";
    EXPECT_TRUE(menu.shown("AdventureMode"));
}

// Nothing of the menu's own closes the cross-promotion panel: its button does, and the figure
// it hid comes back.
TEST(MenuScene, TheCrossPromotionPanelCloses) {
    // Builds the world directly instead of through MenuScene, whose constructor marks the ad as
    // already shown and would keep this panel closed.
    TestWorld world;
    SaveStore::setInt(keys::FirstTime, 1);
    SaveStore::setInt(keys::Session, 1);
    world.loadScene(2);
    world.step(2);
    ASSERT_TRUE(world.object("crossPromoAd")->activeSelf());
    EXPECT_FALSE(world.object("CharacterStickman")->activeSelf());
    world.inject(tapEvent("Close Button"));
    world.step(3);
    EXPECT_FALSE(world.object("crossPromoAd")->activeSelf());
    EXPECT_TRUE(world.object("CharacterStickman")->activeSelf());
}

}  // namespace
}  // namespace rc::test
