// The gallery scenes of content/demo/ played headless from their replays, as the executable
// plays them: every object is set off and ends as it should.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/replay/replay_file.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

std::string demoFile(const std::string& name) {
    std::ifstream in(std::string(RC_CONTENT_DIR) + "/demo/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Gallery {
    ReplayScript script;
    TestWorld world;

    explicit Gallery(const std::string& name)
        : script(readReplayFile(std::string(RC_CONTENT_DIR) + "/demo/" + name + ".replay")),
          world(RC_CONTENT_DIR, script.events) {
        world.loadSceneText(demoFile(name + ".json"), name);
        world.step(static_cast<int>(script.events.back().frame));
    }
};

TEST(Galleries, TheMovingPropsRunAndTheStoneOnThePlateOpensTheDoors) {
    Gallery g("moving_props");
    EXPECT_TRUE(g.world.field<bool>(g.world.object("OpenDoor Switch"), "OpenDoors", "OpenDoor"));
    EXPECT_LT(g.world.object("Door Up")->transform().localScale().y, 0.01f);
    EXPECT_NE(g.world.object("Rotating Hurdle")->transform().localEulerAngles().z, 0);
    EXPECT_NE(g.world.object("Sliding Slab")->transform().position().x, 2);
    EXPECT_FALSE(g.world.logContains("takes no part in physics"));
}

TEST(Galleries, TheWalkersPatrolTurnAndTheOneInTheDeathZoneIsGone) {
    Gallery g("walkers");
    EXPECT_FALSE(g.world.object("Stroller"));
    for (const char* name : {"Patrol", "Runner", "Guard"}) {
        SCOPED_TRACE(name);
        GameObject* walker = g.world.object(name);
        ASSERT_TRUE(walker);
        EXPECT_TRUE(g.world.field<bool>(walker, "CharacteMove", "move"));
        EXPECT_GT(walker->transform().position().y, -1.5f) << "still on its ledge";
    }
    EXPECT_FALSE(g.world.field<bool>(g.world.object("Patrol"), "CharacteMove", "IsRight"))
        << "it turned at the ledge's right edge";
}

}  // namespace
}  // namespace rc::test
