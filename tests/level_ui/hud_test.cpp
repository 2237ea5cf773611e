/*
 * Presses pointers on and beside the aiming area of a small level and checks when the aim point
 * follows. Each HUD test loads a scene, queues pointer events and then steps the world, because
 * the result is read only after a step has handled them. The last test leaves the level out and
 * runs a Hint alone in a bare TestWorld.
 */
#include "level_ui/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level_ui/hint.h"
#include "tests/level_ui/small_level.h"

namespace rc::test {
namespace {

using Kind = InputEvent::Kind;

// True when the aim is within 0.01 of (3, 0, 0) on each axis, the point a press at insideX,
// middleY is expected to give. False only says the aim is elsewhere, not that it never moved.
bool aimed(const SmallLevel& level) {
    const Vector3 aim = level.gm().CursorPos;
    return std::abs(aim.x - 3) < 0.01f && std::abs(aim.y) < 0.01f && std::abs(aim.z) < 0.01f;
}

TEST(HUD, OneFingerOnTheAimingAreaMovesTheAimPoint) {
    struct Case {
        const char* what;
        float x;
        // Zero stands for the mouse, which is sent without a finger number.
        int fingers;
        bool panelUp;
        bool aims;
    };
    const Case cases[] = {
        {"a finger on the area", insideX, 1, false, true},
        {"the mouse on the area", insideX, 0, false, true},
        {"a finger beside the area", outsideX, 1, false, false},
        {"two fingers", insideX, 2, false, false},
        {"a finger while a panel is up", insideX, 1, true, false},
    };
    for (const auto& c : cases) {
        SmallLevel level;
        level.load(7);
        if (c.panelUp) level.ui().PauseButton();
        if (c.fingers == 0) level.pointer(Kind::Down, c.x, middleY);
        // The first finger lands exactly where the one-finger row aims and the second 40 higher in
        // y, so only the number of fingers can stop the aim.
        for (int finger = 0; finger < c.fingers; ++finger)
            level.pointer(Kind::Down, c.x, middleY + 40.0f * static_cast<float>(finger), finger);
        level.world.step();
        EXPECT_EQ(aimed(level), c.aims) << c.what;
    }
}

TEST(HUD, InScene8TouchesAimOnlyFromThreeSecondsOn) {
    SmallLevel level;
    level.load(8);
    level.pointer(Kind::Down, insideX, middleY, 0);
    // The finger goes down once and stays down: at 2.9 s it is ignored, and at 3.1 s the same held
    // touch aims without a new press.
    level.world.stepSeconds(2.9);
    EXPECT_FALSE(aimed(level));
    EXPECT_TRUE(level.gm().stopTimer);
    level.world.stepSeconds(0.2);
    EXPECT_TRUE(aimed(level));
    EXPECT_FALSE(level.gm().stopTimer);
}

TEST(HUD, TheFirstLevelsOverlayIsTheScenesHelpAndMovesOnAtTheFirstAim) {
    SmallLevel level;
    Json steps = Json::array();
    // Ten plain children come first, which puts "Aim Steps" at child index 10.
    for (int i = 0; i < 10; ++i) steps.push_back({{"name", "Step " + std::to_string(i)}});
    steps.push_back(patchOf(R"({"name": "Aim Steps", "children": [
        {"name": "Touch"}, {"name": "Fire", "active": false}]})"));
    level.load(3, patchAt("objects/help/children", steps));
    EXPECT_EQ(level.ui().help.get(), &level.part("help"));
    EXPECT_FALSE(level.shown("Shoot Button"));
    EXPECT_FALSE(level.shown("Shoot Button 2"));

    level.pointer(Kind::Down, insideX, middleY, 0);
    level.world.step();
    EXPECT_TRUE(level.shown("Shoot Button 2"));
    EXPECT_FALSE(level.shown("Touch"));
    EXPECT_TRUE(level.shown("Fire"));

    level.ui().Shoot();
    EXPECT_FALSE(level.ui().help) << "the first shot closes the overlay for good";
    // The reference is already empty after the shot, but the object is looked up by name only
    // after a step, which lets its removal take effect.
    level.world.step();
    EXPECT_EQ(level.world.object("help"), nullptr);
}

TEST(Hint, ShowsItsObjectForSixSecondsAfterItsFirstFrame) {
    TestWorld world;
    world.loadSceneText(R"({"objects": [{"name": "Tip", "components": [{"class": "Hint"}]}]})");
    world.stepSeconds(5.9);
    EXPECT_TRUE(world.object("Tip")->activeSelf());
    world.stepSeconds(0.2);
    EXPECT_FALSE(world.object("Tip")->activeSelf());
}

}  // namespace
}  // namespace rc::test
