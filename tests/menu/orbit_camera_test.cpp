// The showroom cameras: the angles, clamps and damping of an orbit camera, and the turntable
// that shows them on the showroom's art.

#include "menu/orbit_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "menu/garagecamer.h"
#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The smallest scene the turntable needs: a target to orbit, and one model whose 200 by 100 size
// makes the scaled results easy to read.
constexpr const char* showroom = R"({"objects": [
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "Target", "id": "target", "components": [{"class": "RectTransform"}]},
    {"name": "Model", "id": "model", "components": [
      {"class": "RectTransform", "id": "modelRect", "fields": {"sizeDelta": [200, 100]}},
      {"class": "Image"}]},
    {"name": "Camera", "components": [{"class": "garagecamer", "fields": {
      "target": {"ref": "target"}, "models": [{"ref": "modelRect"}]}}]}]}]})";

struct Showroom {
    TestWorld world;
    // Points into the world's scene, so it is valid only while that scene stays loaded.
    garagecamer* camera = nullptr;
    explicit Showroom(const char* scene = showroom) {
        world.loadSceneText(scene);
        world.step();
        camera = world.object("Camera")->getComponent<garagecamer>();
    }
    Vector2 modelSize() const {
        return world.object("Model")->getComponent<RectTransform>()->sizeDelta;
    }
};

TEST(OrbitCamera, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    // A full turn is added or taken off once at most, before the limits apply: -400 becomes -40
    // and 400 becomes 40. -800 becomes -440 and stays there, as its limits are wide enough to show
    // that no second turn is added.
    for (const Case c :
         {Case{-400, -360, 360, -40}, Case{400, -360, 360, 40}, Case{-30, -20, 80, -20},
          Case{100, -20, 80, 80}, Case{9.2f, -20, 80, 9.2f}, Case{-800, -1000, 1000, -440}})
        EXPECT_FLOAT_EQ(OrbitCamera::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(OrbitCamera, StartsAtItsOwnAnglesAndGlidesToAStop) {
    Showroom room;
    EXPECT_FLOAT_EQ(room.camera->rotationYAxis, 8);
    EXPECT_FLOAT_EQ(room.camera->rotationXAxis, 9.2f);
    room.camera->velocityX = 10;
    room.world.step();
    // A frame lasts 1/60 s and the damping takes 2 per second, so 10 falls to about 9.67.
    EXPECT_NEAR(room.camera->velocityX, 10 * (1 - 2.0f / 60), 1e-4);
    // At 0.5 s the damping share is 2 * 0.5 = 1, which leaves exactly nothing. A longer step must
    // not push the factor below zero and reverse the turning.
    room.world.setTimeScale(30);  // a step of 0.5 s
    room.world.step();
    EXPECT_FLOAT_EQ(room.camera->velocityX, 0) << "a long step stops the turning at once";
}

TEST(OrbitCamera, DraggingUpLowersThePitchWithinItsLimits) {
    Showroom room;
    room.world.inject(pointerEvent(InputEvent::Kind::Down, 640, 700));
    room.world.step();
    float pitch = room.camera->rotationXAxis;
    for (int frame = 0; frame < 60; ++frame) {
        // The first move repeats the point of the press, so the pitch may stay equal on that
        // frame. From there y falls 11 a frame, from 700 to 51.
        room.world.inject(
            pointerEvent(InputEvent::Kind::Move, 640, 700.0f - 11.0f * static_cast<float>(frame)));
        room.world.step();
        EXPECT_LE(room.camera->rotationXAxis, pitch);
        EXPECT_GE(room.camera->rotationXAxis, -20);
        pitch = room.camera->rotationXAxis;
    }
    EXPECT_LT(pitch, 0);
    // One degree above the limit, with a velocity that would carry the pitch past -20 in a single
    // step.
    room.camera->rotationXAxis = -19;
    room.camera->velocityY = 5;
    room.world.step();
    EXPECT_FLOAT_EQ(room.camera->rotationXAxis, -20) << "held at the lowest pitch";
}

TEST(OrbitCamera, DriftSettlesWhereItBalancesTheDamping) {
    Showroom room;
    room.camera->autoRotateOn = true;
    room.world.stepSeconds(10);
    // The drift adds 1/60 a frame and the damping removes 2/60 of the velocity, so the two balance
    // near 0.5. The tolerance leaves room for the order in which a frame applies them: damping
    // after adding settles at about 0.483.
    EXPECT_NEAR(room.camera->velocityX, 0.5f, 0.02f);
}

TEST(OrbitCamera, WithoutATargetNothingTurnsButTheDriftStillGathers) {
    Showroom room;
    room.camera->target.reset();
    room.camera->autoRotateOn = true;
    const float yaw = room.camera->rotationYAxis;
    room.world.step(30);
    EXPECT_FLOAT_EQ(room.camera->rotationYAxis, yaw);
    // The full 30/60 = 0.5 must be there: without a target the damping is skipped as well, and
    // with it the velocity would have reached only about 0.32.
    EXPECT_NEAR(room.camera->velocityX, 30 / 60.0f, 1e-4);
}

// The art's width follows the cosine of the yaw, mirrored past a quarter turn.
TEST(OrbitCamera, TheTurntableNarrowsAndMirrorsTheArtWithTheYaw) {
    Showroom room;
    struct Case {
        float yaw;
        float width;
    };
    // 200 times the cosine of the yaw: 60 degrees gives 100, and 180 gives -200, where the
    // negative width is the mirrored art.
    for (const Case c : {Case{0, 200}, Case{60, 100}, Case{90, 0}, Case{180, -200}}) {
        room.camera->rotationYAxis = c.yaw;
        // Any velocity left over would turn the yaw away from the value just set before the width
        // is read.
        room.camera->velocityX = 0;
        room.world.step();
        EXPECT_NEAR(room.modelSize().x, c.width, 0.05f) << c.yaw;
    }
    room.camera->rotationXAxis = 80;
    room.world.step();
    EXPECT_LT(room.modelSize().y, 100);
    // A plain cosine of 80 degrees would leave about 17 of the height of 100, so the lower bound
    // rules out the rule used for the width.
    EXPECT_GT(room.modelSize().y, 80) << "the pitch only leans it";
}

}  // namespace
}  // namespace rc::test
