/*
 * Loads a one-object scene as JSON text, steps it and checks how far the component moved and what
 * it logged. The first test gives it a speed, the second gives it zero.
 */
#include "weapon/prrojectile_move.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// A mover turned a quarter about y, so that its forward axis is the world's x axis.
std::string mover(float speed) {
    return R"({"objects": [{"name": "Mover", "position": [1, 2, 0], "rotation": [0, 90, 0],
        "components": [{"class": "PrrojectileMove", "fields": {"speed": )" +
           std::to_string(speed) + "}}]}]}";
}

TEST(PrrojectileMove, MovesAlongItsForwardAxisBySpeedTimesGameTime) {
    TestWorld world;
    world.loadSceneText(mover(4));
    world.stepSeconds(0.5);
    const Vector3 at = world.object("Mover")->transform().position();
    // Starting at x = 1, 4 × 0.5 adds 2. The tolerance exceeds one frame's travel, about 0.07 at
    // 60 frames a second.
    EXPECT_NEAR(at.x, 3, 0.1) << "4 units a second for half a second";
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_NEAR(at.z, 0, 1e-4);
    EXPECT_FALSE(world.logContains("No Speed"));
}

TEST(PrrojectileMove, WithoutASpeedItStaysAndSaysSo) {
    TestWorld world;
    world.loadSceneText(mover(0));
    world.stepSeconds(0.1);
    EXPECT_NEAR(world.object("Mover")->transform().position().x, 1, 1e-6);
    EXPECT_TRUE(world.logContains("No Speed"));
}

}  // namespace
}  // namespace rc::test
