/*
 * Checks how SceneManager swaps scenes in a running world, using content folders from the fixtures
 * or written by the test. A load is requested first and takes effect at the end of a frame, so the
 * tests call loadScene, step the world, and then look at the object names and the awake and
 * destroy calls in the probe log. The later group covers the persistent objects of the start-up
 * scene, which must exist exactly once whichever listed scene a run begins with.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/kit/probe.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

const std::filesystem::path fixtures = RC_SOURCE_DIR "/tests/engine/fixtures/content";

// Gives the names in the world's own order, so comparisons check the order of objects as well as
// their presence.
std::vector<std::string> names(const World& world) {
    std::vector<std::string> found;
    for (auto* o : world.sceneObjects()) found.push_back(o->name());
    return found;
}

struct SceneTest : ::testing::Test {
    TestWorld t{fixtures};
    void SetUp() override {
        ASSERT_TRUE(SceneManager::loadScene("Start"));
        // The requested scene only becomes active in this step. The log is cleared afterwards so
        // that the tests see none of the calls made by loading Start.
        t.step();
        ASSERT_EQ(SceneManager::activeSceneName(), "Start");
        probeLog().clear();
    }
};

TEST_F(SceneTest, LoadingTakesEffectAtTheEndOfTheFrameAndKeepsOnlySurvivors) {
    ASSERT_TRUE(SceneManager::loadScene(1));
    EXPECT_EQ(SceneManager::activeSceneName(), "Start") << "nothing changes before the frame ends";
    EXPECT_NE(GameObject::find("Local"), nullptr);
    t.step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
    EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Keeper", "Fresh"}));
    // The old scene's objects are destroyed before the new one wakes. Keeper survives and so
    // appears in neither role.
    EXPECT_EQ(probeCalls({"destroy", "awake"}),
              (std::vector<std::string>{"start.destroy", "leader.destroy", "member.destroy",
                                        "second.awake"}));
}

TEST_F(SceneTest, TimeSinceLoadStartsAgain) {
    t.stepSeconds(1);
    SceneManager::loadScene("Second");
    t.step(2);
    // The first step performs the load at its end and the second is the new scene's first frame,
    // so 1/60 s has passed. Without the reset the value would exceed the full second stepped
    // before.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0 / 60, 1e-9);
}

// Asks for a background load from inside a frame, as the game does.
class AsyncLoader : public Behaviour {
public:
    std::shared_ptr<AsyncOperation> operation;
    void update() override {
        // Asks once only; later updates keep the first operation.
        if (!operation) operation = SceneManager::loadSceneAsync("Second");
    }
};
const bool registered =
    registerClass<AsyncLoader>("AsyncLoader", [](ClassBuilder<AsyncLoader>&) {});

TEST_F(SceneTest, ABackgroundLoadCompletesOnALaterFrame) {
    auto* loader = GameObject::find("Local")->addComponent<AsyncLoader>();
    t.step();
    // The loader sits on Local, which goes away with its scene, so the shared operation is copied
    // out before the step that may free the loader.
    auto operation = loader->operation;
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    t.step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->succeeded());
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}

TEST_F(SceneTest, RefusedLoadsLeaveTheRunningSceneAsItIs) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer.
        bool (*load)();
        const char* logged;
    };
    // The cases fail at different stages: looking up the name or index, finding the file, and
    // reading its contents. For the malformed file the log must give the JSON path of the bad
    // field.
    const Case cases[] = {
        {"unknown name", [] { return SceneManager::loadScene("Level99"); },
         "no scene named 'Level99'"},
        {"path characters", [] { return SceneManager::loadScene("../scenes/Start"); },
         "no scene named"},
        {"index out of range", [] { return SceneManager::loadScene(83); },
         "no scene with build index 83"},
        {"malformed file", [] { return SceneManager::loadScene("Broken"); },
         "/objects/1/components/0/fields/counter"},
        {"listed, no file", [] { return SceneManager::loadScene("NoFileYet"); }, "has no file yet"},
    };
    for (const auto& c : cases) {
        t.clearLog();
        EXPECT_FALSE(c.load()) << c.what;
        EXPECT_TRUE(t.logContains(c.logged)) << c.what;
        // The refusal is known at once from the return value; the step shows that nothing was left
        // queued for the end of the frame either.
        t.step();
        EXPECT_EQ(SceneManager::activeSceneName(), "Start") << c.what;
        EXPECT_EQ(names(t.world()),
                  (std::vector<std::string>{"Keeper", "Local", "Squad", "Member"}))
            << c.what << ": nothing of a refused scene is half-loaded";
    }
}

TEST_F(SceneTest, TheSceneListIsReadByIndexAndName) {
    EXPECT_EQ(SceneManager::sceneCount(), 4);
    EXPECT_EQ(SceneManager::sceneName(2), "Broken");
    EXPECT_EQ(SceneManager::buildIndexOf("Second"), 1);
    // Lookup by name is case-sensitive, with -1 for a name not found.
    EXPECT_EQ(SceneManager::buildIndexOf("second"), -1);
    EXPECT_EQ(SceneManager::sceneName(-1), "");
}

// A run that starts at a level has what the advertising start-up scene keeps for the run
// (its persistent objects, and only those), made once before the level's own objects.
TEST(StartupObjects, ARunStartedAfterTheStartUpSceneHasItsPersistentObjects) {
    TestWorld t{RC_SOURCE_DIR "/tests/engine/fixtures/startup/content"};
    probeLog().clear();
    ASSERT_TRUE(SceneManager::loadScene("One"));
    t.step();
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Keeper", "Level One"}));
    ASSERT_TRUE(SceneManager::loadScene("Two"));
    t.step();
    ASSERT_TRUE(SceneManager::loadScene("One"));
    t.step();
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Keeper", "Level One"}));
    // keeper.awake appears once over three loads and ahead of the first level's own call, while
    // One wakes twice because it is built anew each time.
    EXPECT_EQ(probeCalls({"awake"}),
              (std::vector<std::string>{"keeper.awake", "one.awake", "two.awake", "one.awake"}));
}

TEST(StartupObjects, ARunThroughTheStartUpSceneGetsThemFromTheSceneItselfOnce) {
    TestWorld t{RC_SOURCE_DIR "/tests/engine/fixtures/startup/content"};
    probeLog().clear();
    ASSERT_TRUE(SceneManager::loadScene("Boot"));
    t.step();
    ASSERT_TRUE(SceneManager::loadScene("One"));
    t.step();
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Keeper", "Level One"}));
    // Here Keeper comes from Boot itself, and loading One afterwards must not make a second.
    EXPECT_EQ(probeCalls({"awake"}),
              (std::vector<std::string>{"keeper.awake", "boot.awake", "one.awake"}));
}

TEST(StartupObjects, ComeWithTheFirstListedSceneNotWithAFileFromOutsideTheList) {
    TestWorld t{RC_SOURCE_DIR "/tests/engine/fixtures/startup/content"};
    t.loadSceneText(R"({"objects": [{"name": "Playground"}]})");
    // A scene loaded from text gets no Keeper; the first listed scene loaded after it does.
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Playground"}));
    ASSERT_TRUE(SceneManager::loadScene("Two"));
    t.step();
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Keeper", "Level Two"}));
}

TEST(StartupObjects, ABrokenStartUpSceneIsLoggedAndTheLevelStillPlays) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // The stream temporaries in these statements close at the semicolon, so the files are complete
    // before TestWorld opens the folder. S is listed without a file and B has a number for a name,
    // which leaves A as the one scene that can load.
    std::ofstream(dir.path() / "scenes.json")
        << R"({"scenes": [{"index": 0, "name": "S"}, {"index": 1, "name": "B"},
                          {"index": 2, "name": "A"}]})";
    std::ofstream(dir.path() / "scenes" / "B.json") << R"({"objects": [{"name": 7}]})";
    std::ofstream(dir.path() / "scenes" / "A.json") << R"({"objects": [{"name": "Alone"}]})";
    TestWorld t{dir.path()};
    ASSERT_TRUE(SceneManager::loadScene("A"));
    t.step();
    EXPECT_EQ(names(t.world()), (std::vector<std::string>{"Alone"}));
    // Only A was asked for, so the mention of B.json shows that the start-up scene was tried on
    // the way.
    EXPECT_TRUE(t.logContains("B.json"));
}

}  // namespace
}  // namespace rc::test
