/*
 * Checks the panel that ends a level: what it looks up when shown, how its button methods switch
 * the two dialogs, and what it does with no level around it. The helper loads a level and leaves
 * the panel unshown, so that a test can set values before calling show().
 */
#include "level_ui/level_complete.h"

#include <gtest/gtest.h>

#include <string>

#include "level/game_manager.h"
#include "level_ui/in_game_ui.h"
#include "platform/ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// A level on the real interface, whose completion panel carries the component.
const std::string level = fixtureScene("level/game_level", R"({"objects": {
    "Main Camera": {"components": {"Camera": {"fields": {"orthographicSize": 5}}}},
    "Shoot": null, "Enemy 0": null}})");

struct Panel {
    TestWorld world;
    Panel() {
        world.loadSceneText(level, "Level5", 7);
        world.step();
    }
    // Goes through the interface's static instance, so it is valid only once the constructor has
    // loaded the level.
    LevelComplete& component() const {
        return *InGameUI::instance->GameCompleteUI->getComponent<LevelComplete>();
    }
    void show() {
        InGameUI::instance->CompleteActivePanl();
        world.step();
    }
};

TEST(LevelComplete, TheShownPanelFindsTheControllerAndShowsTheLevelsShots) {
    Panel panel;
    // Set before the panel shows, because the text is checked right after show() with no later
    // change of the count.
    GameManager::instance->totalshot = 7;
    EXPECT_FALSE(panel.component().gameManager) << "nothing is looked up before the panel shows";
    panel.show();
    EXPECT_EQ(panel.component().gameManager.get(), GameManager::instance.get());
    EXPECT_EQ(panel.component().TotalShots->text, "7");
}

TEST(LevelComplete, ItsButtonsCloseTheRatingDialogAndOpenTheShopOffer) {
    Panel panel;
    panel.show();
    LevelComplete& c = panel.component();
    // Opened by hand, so that the closing below has something to change.
    c.RateUs->setActive(true);
    c.RateUsQuitButton();
    EXPECT_FALSE(c.RateUs->activeSelf());
    EXPECT_FALSE(c.StoreOffer->activeSelf());
    c.ShowStoreOffer();
    EXPECT_TRUE(c.StoreOffer->activeSelf());
}

TEST(LevelComplete, APanelOutsideALevelLogsItsMissingControllerAndShowsNothing) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [
        {"name": "Panel", "components": [{"class": "LevelComplete", "fields": {
            "TotalShots": {"ref": "shots"}}}],
         "children": [{"name": "Shots", "id": "shots", "components": [
             {"class": "Text", "fields": {"text": "-"}}]}]}]})");
    world.step();
    // The dash from the scene is still there, so no number was written over it.
    EXPECT_EQ(world.field<std::string>(world.object("Shots"), "Text", "text"), "-");
    EXPECT_TRUE(world.logContains("LevelComplete"));
}

}  // namespace
}  // namespace rc::test
