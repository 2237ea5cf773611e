/*
 * Runs the frame rate overlay in a test world to check its readout, its survival of a scene load
 * and its removal after closing.
 */
#include "engine/ui/frame_rate_overlay.h"

#include <gtest/gtest.h>

#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

TEST(FrameRateOverlay, ReadsOutTheFramesOfEachHalfSecondUntilItIsClosed) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Thing"}]})");
    FrameRateOverlay* overlay = FrameRateOverlay::open();
    // At 60 fps half a second is 30 frames, so 31 steps go just past it; 1000 / 60 gives the 16.7
    // ms.
    world.step(31);
    EXPECT_EQ(world.object("Frame Rate")->getComponent<Text>()->text, "60 fps  16.7 ms");

    world.loadSceneText(R"({"objects": [{"name": "Other"}]})");
    EXPECT_TRUE(world.object("Frame Rate Overlay")) << "kept across scene loads";
    overlay->close();
    world.step();
    EXPECT_FALSE(world.object("Frame Rate Overlay"));
}

}  // namespace
}  // namespace rc::test
