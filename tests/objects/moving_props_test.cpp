// The props that move by themselves and the one-shot props that a shot sets off, each in a
// scene of a few objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "objects/animator_behaviour.h"
#include "objects/open_doors.h"
#include "objects/snow_bar_fall.h"
#include "objects/weight_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

std::string scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// A prop at (x, y) carrying `component` (JSON text), with a body and a box that the physics
// must keep taking.
std::string prop(const std::string& name, const std::string& component, float x = 0, float y = 0) {
    // The body is kinematic, so gravity and contacts do not move it and its position comes from
    // the component under test alone.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [)" + component +
           R"(, {"class": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                {"class": "BoxCollider2D", "fields": {"size": [1, 1]}}]})";
}

Vector3 position(const TestWorld& t, const char* name) {
    return t.object(name)->transform().position();
}

// Infinity and NaN both fail this, and the physics can use neither.
bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(MovingProps, PathsFollowTheirWaveAndStayWhereTheFrequencyIsZero) {
    TestWorld t;
    t.loadSceneText(scene(prop("Slider", R"({"class": "TrignometricMovement", "fields": {
                                   "Distance": [2, 3, 0], "MovementFrequency": [1.5, 0, 0]}})",
                               1, 1)));
    t.stepSeconds(1);
    // The world's own clock is used, not the requested second, because whole frames may not add up
    // to it exactly.
    const auto time = static_cast<float>(Time::timeSinceLevelLoad());
    // The offset is Distance times the sine of time times frequency, added to the starting place:
    // after one second 1 + 2 * sin(1.5), about 2.995.
    EXPECT_NEAR(position(t, "Slider").x, 1 + 2 * std::sin(time * 1.5f), 1e-4);
    // The y Distance is 3, so a stray phase would show; with a frequency of zero the sine stays at
    // zero.
    EXPECT_FLOAT_EQ(position(t, "Slider").y, 1) << "no frequency on y: it stays at its start";
}

// Near the tangent's poles the path runs far off screen but stays finite, so the body on it
// never reaches the physics as infinity. The phase passes a pole at t = pi/2 (frame 94).
TEST(MovingProps, ATangentPathStaysFiniteAndBoundedAtItsPoles) {
    TestWorld t;
    t.loadSceneText(scene(prop("Runner", R"({"class": "Tan", "fields": {
                                   "Distance": [1, 0, 0], "MovementFrequency": [1, 0, 0]}})")));
    float farthest = 0;
    // At 60 frames a second this is 3.3 seconds, which takes in the pole at pi/2 but ends before
    // the next one at 3 pi/2.
    for (int frame = 0; frame < 200; ++frame) {
        t.step();
        ASSERT_TRUE(finite(position(t, "Runner"))) << "frame " << frame;
        farthest = std::max(farthest, std::abs(position(t, "Runner").x));
    }
    // The two bounds belong together: the path must still swing far out, so that it is not
    // flattened, yet remain within 100 for a Distance of 1, with a small allowance for rounding.
    EXPECT_GT(farthest, 10) << "it still leaves the screen";
    EXPECT_LE(farthest, 100.001f);
}

TEST(MovingProps, AScalePulseStopsShortOfZeroOnTheSideItStarted) {
    struct Case {
        const char* name;
        float start;
        float limit;
    };
    // A swing of 1.5 around a start of 1 would reach -0.5, and around -1 it would reach 0.5, so
    // both cases would cross zero if nothing held them back.
    for (const Case& c : {Case{"through zero", 1, 1.5f}, Case{"mirrored", -1, 1.5f}}) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        t.loadSceneText(scene(R"({"name": "Pulse", "scale": [)" + std::to_string(c.start) +
                              R"(, 1], "components": [
            {"class": "TrignometricScale", "fields": {"ScaleLimit": [)" +
                              std::to_string(c.limit) + R"(, 0, 0], "ScaleFrequency": [4, 0, 0]}},
            {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "fields": {"size": [1, 1]}}]})"));
        float thinnest = 10;
        // Two seconds at a frequency of 4 make a phase of 8, more than one full turn (6.28), so
        // the thinnest point is certainly passed.
        for (int frame = 0; frame < 120; ++frame) {
            t.step();
            const float x = t.object("Pulse")->transform().localScale().x;
            // The product stays positive only while the scale keeps the sign it began with, so one
            // check serves both cases.
            ASSERT_GT(x * c.start, 0) << "it never passes zero, frame " << frame;
            thinnest = std::min(thinnest, std::abs(x));
        }
        // The scale is held at 0.05 from zero, and reaching that value exactly shows that the
        // limit was really met.
        EXPECT_NEAR(thinnest, 0.05f, 1e-6);
        EXPECT_FALSE(t.logContains("takes no part in physics"));
    }
}

TEST(MovingProps, AHurdleTurnsThroughAPauseAndARotatorStops) {
    TestWorld t;
    t.loadSceneText(scene(R"({"name": "Hurdle", "components": [
                   {"class": "RotateHurdle", "fields": {"rotation": [0, 0, 90]}}]},
                 {"name": "Spinner", "components": [{"class": "Rotate", "fields": {"speed": 90}}]},
                 {"name": "Rocker", "components": [{"class": "TrignometricRotation", "fields": {
                   "AngleLimit": [0, 0, 30], "RotationFrequency": [0, 0, 2]}}]})"));
    t.stepSeconds(0.5);
    // Half a second at 90 degrees a second gives 45; the tolerance of one degree is less than the
    // 1.5 turned in a frame.
    const float spun = t.object("Spinner")->transform().localEulerAngles().z;
    EXPECT_NEAR(spun, 45, 1);
    t.setTimeScale(0);
    // Read after time has been stopped, so the next 45 degrees can come only from a hurdle that
    // turns in unscaled time.
    const float hurdle = t.object("Hurdle")->transform().localEulerAngles().z;
    t.stepSeconds(0.5);
    EXPECT_NEAR(t.object("Hurdle")->transform().localEulerAngles().z, hurdle + 45, 1);
    // The spinner follows game time and must not have moved at all, hence the comparison with its
    // earlier reading and no wide tolerance.
    EXPECT_FLOAT_EQ(t.object("Spinner")->transform().localEulerAngles().z, spun);
    const float rocked = t.object("Rocker")->transform().localEulerAngles().z;
    // The pause froze the rocker at half a second, where 30 * sin(1) is about 25.2. Angles are
    // read as 0 to 360, so the sum folds them to the range around zero: 335 becomes 515, then 155,
    // then -25.
    EXPECT_NEAR(std::fmod(rocked + 180, 360) - 180, 30 * std::sin(2 * 0.5f), 1);
}

// `animator` is the component's JSON with its own trailing comma, and its id must be
// "doorAnimator" because the switch refers to it by that name. Left empty, the switch has a null
// animator.
std::string doors(const std::string& animator = "") {
    const auto half = [](const char* name, const char* id, float y) {
        return R"({"name": ")" + std::string(name) + R"(", "id": ")" + id +
               R"(", "position": [0, )" + std::to_string(y) + R"(], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [0.4, 2]}}]})";
    };
    return scene(R"({"name": "OpenDoor Switch", "components": [)" + animator +
                 R"({"class": "OpenDoors", "fields": {"DoorUp": {"ref": "up"},
                   "DoorDown": {"ref": "down"}, "thisAnimator": )" +
                 (animator.empty() ? "null" : R"({"ref": "doorAnimator"})") + R"(}}]},)" +
                 R"({"name": "Doors", "children": [)" + half("Door Up", "up", 2) + "," +
                 half("Door Down", "down", -2) + "]}");
}

TEST(MovingProps, AnOpenedDoorShrinksToPracticallyNothingAndIsThenLeftAlone) {
    TestWorld t;
    t.loadSceneText(
        doors(R"({"class": "Animator", "id": "doorAnimator", "fields": {"controller": "door"}},)"));
    t.step();
    ASSERT_EQ(OpenDoors::instance.get(), t.object("OpenDoor Switch")->getComponent<OpenDoors>());
    EXPECT_FLOAT_EQ(t.object("Door Up")->transform().localScale().y, 1) << "idle until shot";

    // The flag is set on the shared instance, which was checked above to be the switch of this
    // scene.
    OpenDoors::instance->OpenDoor = true;
    t.step(10);
    for (const char* half : {"Door Up", "Door Down"}) {
        SCOPED_TRACE(half);
        GameObject* door = t.object(half);
        // The door has to be practically closed up yet never exactly zero, so the test bounds its
        // height from both sides.
        EXPECT_LT(door->transform().localScale().y, 0.01f);
        EXPECT_GT(door->transform().localScale().y, 0) << "a zero scale breaks its children";
        // The thin remainder of the door must not block anything, so its collider is turned off
        // separately.
        EXPECT_FALSE(door->getComponent<BoxCollider2D>()->enabled());
    }
    const Vector3 open = t.object("Door Up")->transform().localScale();
    t.step(30);
    // Compared for exact equality: once open, the doors must not go on shrinking toward zero frame
    // after frame.
    EXPECT_EQ(t.object("Door Up")->transform().localScale(), open);
    EXPECT_TRUE(t.object("OpenDoor Switch")->getComponent<Animator>()->getBool("opened"));
    EXPECT_FALSE(t.logContains("takes no part in physics"));
}

// One scene serves three one-shot props. Each has a hidden object that appears when its flag is
// set, with its sound disabled at first, so a test can see when the sound is switched on. The bar
// and the spikes also have a resting object that gives way to the hidden one.
std::string snow() {
    return scene(R"(
      {"name": "BarThrow", "components": [{"class": "SnowBarFall", "fields": {
        "Bar": {"ref": "bar"}, "Bar2": {"ref": "rest"}}}]},
      {"name": "Falling Bar", "id": "bar", "active": false, "components": [
        {"class": "AudioSource", "enabled": false}]},
      {"name": "Resting Bar", "id": "rest"},
      {"name": "PegyanThrow", "components": [{"class": "Snowballthrow", "fields": {
        "Ball": {"ref": "ball"}}}]},
      {"name": "Ball", "id": "ball", "active": false, "components": [
        {"class": "AudioSource", "enabled": false}]},
      {"name": "OpenSpike Switch", "components": [{"class": "OpenSpikes", "fields": {
        "SpikeHit": {"ref": "sprung"}, "SimpleSpike": {"ref": "resting"}}}]},
      {"name": "Sprung Spikes", "id": "sprung", "active": false, "components": [
        {"class": "AudioSource", "enabled": false}]},
      {"name": "Resting Spikes", "id": "resting"})");
}

bool soundOn(const TestWorld& t, const char* name) {
    return t.object(name)->getComponent<AudioSource>()->enabled();
}

// The bar's flag stays set; the fall happens once: shown for a second, then gone for good.
TEST(MovingProps, ASnowBarFallsOnceAndStaysDownWhileItsFlagStaysSet) {
    TestWorld t;
    t.loadSceneText(snow());
    t.step();
    // The test never clears this flag, so what follows depends on the script remembering that the
    // fall has already happened.
    SnowBarFall::instance->SnowBarThrow = true;
    t.step(2);
    EXPECT_TRUE(t.object("Falling Bar")->activeSelf());
    EXPECT_FALSE(t.object("Resting Bar")->activeSelf());
    t.stepSeconds(0.3);
    EXPECT_TRUE(soundOn(t, "Falling Bar"));
    // Together with the 0.3 above this passes the one second for which the bar is shown.
    t.stepSeconds(0.8);
    EXPECT_FALSE(t.object("Falling Bar")->activeSelf());
    // Ninety frames are 1.5 seconds, longer than one showing, and checking every frame catches
    // even a brief reappearance.
    for (int frame = 0; frame < 90; ++frame) {
        t.step();
        ASSERT_FALSE(t.object("Falling Bar")->activeSelf()) << "frame " << frame;
    }
    // No delayed call may be left waiting, since it would show the bar again after the loop has
    // ended.
    EXPECT_FALSE(SnowBarFall::instance->isInvoking("Bar1Active"));
}

TEST(MovingProps, ASnowballRollsWithItsSoundASecondLaterAndSpikesSpring) {
    TestWorld t;
    t.loadSceneText(snow());
    t.step();
    // `field` gives a reference into the live component, so assigning to it sets the flag just as
    // a shot would.
    t.field<bool>(t.object("PegyanThrow"), "Snowballthrow", "SnowBallThrow") = true;
    t.field<bool>(t.object("OpenSpike Switch"), "OpenSpikes", "OpenSpike") = true;
    t.step();
    EXPECT_TRUE(t.object("Ball")->activeSelf());
    EXPECT_FALSE(soundOn(t, "Ball"));
    EXPECT_TRUE(t.object("Sprung Spikes")->activeSelf());
    EXPECT_FALSE(t.object("Resting Spikes")->activeSelf());
    // The spikes sound in the frame they spring, whereas the ball appears silently and gets its
    // sound about a second later.
    EXPECT_TRUE(soundOn(t, "Sprung Spikes"));
    t.stepSeconds(1.05);
    EXPECT_TRUE(soundOn(t, "Ball"));
}

TEST(MovingProps, ARopeLineRunsToTheParentAndAWeightHangsBelowTheRopeEnd) {
    TestWorld t;
    t.loadSceneText(scene(R"(
      {"name": "Hook", "position": [1, 4], "children": [
        {"name": "Lamp", "position": [0, -2], "components": [
          {"class": "LineRenderer", "id": "line"},
          {"class": "HangingObject", "fields": {"strings": {"ref": "line"}}}]}]},
      {"name": "Rope End", "position": [-3, 2], "components": [
        {"class": "Rigidbody2D", "fields": {"bodyType": "Static"}}]},
      {"name": "Weight", "position": [-3, 1.9], "components": [
        {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.3}},
        {"class": "WeightScript", "fields": {"distancedromchild": 0.4}}]},
      {"name": "Loose Weight", "components": [{"class": "WeightScript"}]})"));
    t.step();
    const auto* line = t.object("Lamp")->getComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    // The lamp is two below its hook at (1, 4), so the line starts at (1, 2) in world coordinates
    // and ends at the parent.
    EXPECT_EQ(line->getPosition(0), Vector3(1, 2, 0));
    EXPECT_EQ(line->getPosition(1), Vector3(1, 4, 0));

    auto* weight = t.object("Weight")->getComponent<WeightScript>();
    weight->ConnectRopeEnd(t.object("Rope End")->getComponent<Rigidbody2D>());
    const auto* hinge = t.object("Weight")->getComponent<HingeJoint2D>();
    ASSERT_TRUE(hinge);
    // With automatic configuration on, the joint would work out the anchor from where the bodies
    // stand now and lose the distance set in the weight.
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    // The anchor is in the rope end's space, `distancedromchild` straight below its centre.
    EXPECT_EQ(hinge->connectedAnchor(), Vector2(0, -0.4f));
    t.stepSeconds(1);
    // The rope end is fixed at y = 2, so the weight settles at 2 - 0.4 = 1.6 from its start at
    // 1.9.
    EXPECT_NEAR(position(t, "Weight").y, 1.6f, 0.05f) << "it hangs 0.4 below the rope end";

    // A missing rope end must neither crash nor leave a joint behind, and the message names the
    // weight concerned.
    t.object("Loose Weight")->getComponent<WeightScript>()->ConnectRopeEnd(nullptr);
    EXPECT_FALSE(t.object("Loose Weight")->getComponent<HingeJoint2D>());
    EXPECT_TRUE(t.logContains("Loose Weight"));
}

TEST(MovingProps, WithoutAGyroscopeTheParallaxCameraStaysButShowsItsRotation) {
    TestWorld t;
    t.loadSceneText(scene(R"(
      {"name": "Parallax Camera", "position": [2, 1, -10], "components": [
        {"class": "Paralax", "fields": {"texts": {"ref": "label"}}}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "Rotation", "components": [{"class": "RectTransform"},
          {"class": "Text", "id": "label"}]}]})"));
    t.step(30);
    GameObject* camera = t.object("Parallax Camera");
    // The script puts a new parent above the camera even without a gyroscope. The position check
    // below shows that this must not shift the camera in the world.
    ASSERT_TRUE(camera->transform().parent());
    EXPECT_EQ(camera->transform().parent()->gameObject().name(), "camera container");
    EXPECT_EQ(camera->transform().position(), Vector3(2, 1, -10));
    EXPECT_FALSE(t.field<bool>(camera, "Paralax", "gyroEnabled"));
    // This is the identity rotation in x, y, z, w order, so the label is filled in although
    // nothing turns the camera.
    EXPECT_EQ(t.object("Rotation")->getComponent<Text>()->text, "(0.0, 0.0, 0.0, 1.0)");
}

TEST(MovingProps, TutorialStatesSwitchTheirObjectsAndSkipWhatIsAbsent) {
    TestWorld t;
    t.loadSceneText(scene(R"({"name": "Need Star", "components": [{"class": "Animator"}]})"));
    Animator& animator = *t.object("Need Star")->getComponent<Animator>();
    // These steps refer to things that exist only in a level. Entering and leaving each one here
    // must pass quietly and leave the animator's object switched on.
    for (const char* step : {"l20", "helphand", "hint"}) {
        AnimatorBehaviour hook;
        hook.animname = step;
        hook.onStateEnter(animator);
        hook.onStateExit(animator);
    }
    EXPECT_TRUE(t.object("Need Star")->activeSelf()) << "outside a level nothing is switched";
    AnimatorBehaviour needStar;
    needStar.animname = "NeedStar";
    // This step works on the object that carries the animator, so it takes effect even without a
    // level.
    needStar.onStateExit(animator);
    EXPECT_FALSE(t.object("Need Star")->activeSelf());
}

TEST(MovingProps, ACapturedBaseOutsideALevelSaysOnceThatItHasNothingToCarry) {
    TestWorld t;
    t.loadSceneText(scene(R"({"name": "Snow Base", "components": [{"class": "SnowBase"}]})"));
    t.step();
    t.field<bool>(t.object("Snow Base"), "SnowBase", "SnowBasCapture") = true;
    // Cleared after the first step so that lines written while the scene loaded or started are not
    // counted.
    t.clearLog();
    // The flag stays set for all five frames, so a message written on every update would be
    // counted five times.
    t.step(5);
    int lines = 0;
    for (const std::string& line : t.log()) lines += line.find("SnowBase") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace rc::test
