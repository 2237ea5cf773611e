#include <gtest/gtest.h>

#include <string>

#include "level/game_events.h"
#include "level/game_manager.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

struct LevelCase {
    const char* scene;
    int stars;
};

// Each level's winning replay, played headless as the executable plays it.
const LevelCase levels[] = {{"Level1", 3}, {"Level2", 3}, {"Level4", 3}, {"Level5", 3}};

TEST(LevelReplays, EachLevelIsWonByItsReplay) {
    for (const auto& level : levels) {
        const std::string scene = level.scene;
        auto script = readReplayFile(RC_CONTENT_DIR "/replays/" + scene + ".replay");
        ASSERT_FALSE(script.error) << script.error->text(scene);
        const long lastFrame = script.events.back().frame;
        test::TestWorld w(RC_CONTENT_DIR, std::move(script.events));
        w.loadScene(SceneManager::buildIndexOf(scene));
        int completes = 0;
        int gameOvers = 0;
        GameEvents::OnGameComplete.subscribe([&](Object*, const EventArgs&) { ++completes; });
        GameEvents::OnGameOver.subscribe([&](Object*, const EventArgs&) { ++gameOvers; });
        w.step(static_cast<int>(lastFrame) + 240);

        GameManager& gm = *GameManager::instance;
        EXPECT_EQ(gm.StickManCount, 0) << scene;
        EXPECT_GE(completes, 1) << scene;
        EXPECT_EQ(gameOvers, 0) << scene;
        gm.SetStars();
        EXPECT_EQ(gm.StarsAchieved, level.stars) << scene;
        EXPECT_EQ(SaveStore::getInt(scene + "Stars"), level.stars) << scene;
    }
}

}  // namespace
}  // namespace rc
