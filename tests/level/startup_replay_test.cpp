// The game as a new player starts it: from scene 0, through the menu, into the levels and back.

#include <gtest/gtest.h>

#include "engine/replay/replay_file.h"
#include "level/save_keys.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

TEST(StartupReplay, ANewPlayerGoesFromTheTitleThroughLevel1AndBackToTheMenu) {
    auto script = readReplayFile(RC_CONTENT_DIR "/replays/startup.replay");
    // The test has to stop here on a failed read, since events.back() below needs at least one
    // event.
    ASSERT_FALSE(script.error) << script.error->text("startup.replay");
    // Taken before the events are moved into the world, after which the script can no longer be
    // relied on to hold them.
    const long last = script.events.back().frame;
    test::TestWorld world(RC_CONTENT_DIR, std::move(script.events));
    world.loadScene(0);
    bool menuReached = false;
    bool level1Reached = false;
    bool level2Reached = false;
    while (world.world().clock().frame < last) {
        world.step();
        const std::string scene = SceneManager::activeSceneName();
        menuReached |= scene == "3_MainMenu";
        // Each flag needs the one before it, so all three are set only if the menu, Level1 and
        // Level2 came in that order. The scene is read after each step, so a short visit is not
        // missed.
        level1Reached |= menuReached && scene == "Level1";
        level2Reached |= level1Reached && scene == "Level2";
    }
    EXPECT_TRUE(menuReached && level1Reached && level2Reached);
    EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
    EXPECT_EQ(SaveStore::getInt(keys::sceneStars("Level1")), 3);
    EXPECT_EQ(SaveStore::getInt("Level1"), 1);
    EXPECT_EQ(SaveStore::getInt(keys::AfterLevel5Main), 0) << "the first visit is over";

    // Back in the menu these names belong to the buttons of the level selection, which are called
    // like the scenes they stand for.
    GameObject* level1 = world.object("Level1");
    GameObject* level2 = world.object("Level2");
    GameObject* level3 = world.object("Level3");
    ASSERT_TRUE(level1 && level2 && level3);
    EXPECT_TRUE(level1->activeInHierarchy()) << "the level selection is open";
    EXPECT_EQ(world.field<int>(level1, "ButtonScript", "StarsAchieved"), 3);
    EXPECT_TRUE(level2->getComponent<Button>()->interactable) << "Level2 is open";
    EXPECT_FALSE(level3->getComponent<Button>()->interactable);
}

}  // namespace
}  // namespace rc
