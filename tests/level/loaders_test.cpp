/*
 * Checks the components that lead from one scene to the next. Each test makes a fresh TestWorld,
 * loads a scene by build index or from a small JSON text with a single loader in it, steps the
 * clock, and then reads the active scene, the lasting objects and the save store. Keys are saved
 * before the scene is loaded, so that the loader finds them when it starts.
 */
#include <gtest/gtest.h>

#include "level/save_keys.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

constexpr const char* loaderScene = R"({"objects": [{"name": "Loader", "components": [
    {"class": "%s"}]}]})";

// The two characters of the placeholder give way to the class name. The placeholder has to stay in
// the scene text: without it find returns npos and replace throws.
std::string withLoader(const char* loaderClass) {
    std::string text(loaderScene);
    return text.replace(text.find("%s"), 2, loaderClass);
}

// The splash plays its title to the end, whatever the player presses, then the advertising
// start-up follows; a run that starts at a level has the objects that scene keeps for the run.
TEST(Loaders, TheSplashPlaysOutThenTheStartUpSceneFollows) {
    test::TestWorld world;
    world.loadScene(0);
    world.inject(test::keyEvent(InputEvent::Key::Space));
    world.inject(test::keyEvent(InputEvent::Key::Back));
    world.inject(test::pointerEvent(InputEvent::Kind::Down, 640, 360));
    world.stepSeconds(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "1_SplashAnimation");
    // The title is still up at 2 s in spite of the three presses and gone at 2.3 s, so its length
    // is held between the two.
    world.stepSeconds(0.3);
    EXPECT_NE(SceneManager::activeSceneName(), "1_SplashAnimation");
    EXPECT_NE(world.object("MediationAdsManager"), nullptr);
    EXPECT_NE(world.object("ServicesStarter"), nullptr);
}

TEST(Loaders, ARunStartedAtALevelHasTheStartUpScenesLastingObjectsOnly) {
    test::TestWorld world;
    world.loadScene(3);
    for (const char* kept :
         {"MediationAdsManager", "LoadingAdPanel", "RewardedOnComplete", "ServicesStarter"})
        EXPECT_NE(world.object(kept), nullptr) << kept;
    EXPECT_EQ(world.object("Loader"), nullptr);
}

TEST(Loaders, TheStartUpLoaderCarriesTheCoolDownAndLoadsNothingElsewhere) {
    test::TestWorld world;
    SaveStore::setInt(keys::Claimed, 1);
    SaveStore::setFloat(keys::Ctime, 5000);
    // Stopped before the load, so the 1 read below shows that the scale was put back.
    world.setTimeScale(0);
    world.loadSceneText(withLoader("loadScene"), "Somewhere", 5);
    world.step(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "Somewhere");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(SaveStore::getFloat(keys::Ctime), 5000);

    world.loadSceneText(withLoader("loadScene"), "1_SplashAnimation", 0);
    world.step(3);
    EXPECT_GE(SceneManager::activeSceneBuildIndex(), 1);
    EXPECT_FLOAT_EQ(SaveStore::getFloat(keys::Ctime), 5000);
}

TEST(Loaders, TheLevelLoaderMovesOnUntilALevelWasOnceStartedFromTheMenu) {
    struct Case {
        int levelOneFirsttime;
        const char* sceneAfter;
    };
    for (const Case c : {Case{0, "Level1"}, Case{1, "3_MainMenu"}}) {
        test::TestWorld world;
        SaveStore::setInt(keys::LevelOneFirsttime, c.levelOneFirsttime);
        world.loadSceneText(withLoader("loadlevel"), "3_MainMenu", 2);
        // The loader waits about four seconds: nothing has moved at 3.9 s, and at 4.1 s the scene
        // is the one the saved flag chooses.
        world.stepSeconds(3.9);
        EXPECT_EQ(SceneManager::activeSceneName(), "3_MainMenu");
        world.stepSeconds(0.2);
        EXPECT_EQ(SceneManager::activeSceneName(), c.sceneAfter) << c.levelOneFirsttime;
    }
}

}  // namespace
}  // namespace rc
