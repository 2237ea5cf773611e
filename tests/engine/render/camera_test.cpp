/*
 * Checks the conversions between screen and world points, the ray through a screen point, and
 * which camera counts as the main one. Both tests load a scene and fetch the camera through
 * Camera::main(), so the MainCamera tag in the JSON matters.
 */
#include <gtest/gtest.h>

#include "platform/rendering.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    test::TestWorld w;
    w.loadSceneText(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [3, -1, -10],
        "components": [{"class": "Camera", "fields": {"orthographicSize": 4}}]}]})");
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // 720 points span 8 units: 90 points per unit, centred on (3, -1).
    struct Case {
        Vector3 screen, world;
    };
    // Screen z is the distance in front of the camera. For {730, 450, 5}, 90 points right of and
    // above the middle (640, 360) is one unit each way, giving x 4 and y 0, and z is -10 + 5 = -5.
    const Case cases[] = {
        {{640, 360, 10}, {3, -1, 0}},
        {{0, 0, 10}, {3 - 640.0f / 90, -5, 0}},
        {{1280, 720, 0}, {3 + 640.0f / 90, 3, -10}},
        {{730, 450, 5}, {4, 0, -5}},
    };
    for (const auto& c : cases) {
        const Vector3 world = cam->screenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.screen.x;
        EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.screen.y;
        EXPECT_NEAR(world.z, c.world.z, 1e-4);
        const Vector3 back = cam->worldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_NEAR(back.z, c.screen.z, 1e-3);
    }
    const Ray ray = cam->screenPointToRay({640, 360});
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    EXPECT_NEAR(ray.origin.z, -10, 1e-5);
}

TEST(Camera, MainIsTheTaggedEnabledCameraAndMasksLayers) {
    test::TestWorld w;
    w.loadSceneText(R"({"objects": [
        {"name": "Other", "components": [{"class": "Camera"}]},
        {"name": "Main", "tag": "MainCamera",
         "components": [{"class": "Camera", "fields": {"cullingMask": 32}}]}]})");
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->name(), "Main");
    // The mask has one bit per layer: 32 is 1 << 5, so layer 5 alone is seen.
    EXPECT_TRUE(Camera::main()->sees(5));
    EXPECT_FALSE(Camera::main()->sees(0));
    // The untagged camera stays active but does not step in.
    w.object("Main")->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rc
