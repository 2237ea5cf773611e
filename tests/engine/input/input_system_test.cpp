/*
 * Injects pointer, key, focus and tap events into a TestWorld and checks what Input reports frame
 * by frame. An injected event takes effect at the next step, so checks come after a step. Events
 * measure y from the top of a 720-pixel-high screen, while Input reports it from the bottom.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"
#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

using test::pointerEvent;

// The primary button's state in one frame: `held` lasts as long as the press, while `down` and
// `up` are true just in the frame of the change.
struct Edges {
    bool held, down, up;
};

Edges edges() {
    return {Input::getMouseButton(0), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0)};
}

void expectEdges(Edges want, const char* frame) {
    const Edges got = edges();
    EXPECT_EQ(got.held, want.held) << frame;
    EXPECT_EQ(got.down, want.down) << frame;
    EXPECT_EQ(got.up, want.up) << frame;
}

TEST(InputSystem, PrimaryButtonEdgesLastOneFrame) {
    test::TestWorld w;
    w.inject(pointerEvent(InputEvent::Kind::Down, 100, 700));
    w.step();
    expectEdges({true, true, false}, "press");
    w.step();
    expectEdges({true, false, false}, "held");
    w.inject(pointerEvent(InputEvent::Kind::Up, 100, 700));
    w.step();
    expectEdges({false, false, true}, "release");
    w.step();
    expectEdges({false, false, false}, "after");
}

TEST(InputSystem, PositionsAreScreenPointsWithYUp) {
    test::TestWorld w;
    w.inject(pointerEvent(InputEvent::Kind::Move, 100, 700));
    w.step();
    // y is flipped: 720 - 700 = 20.
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 20));
    w.inject(pointerEvent(InputEvent::Kind::Move, 130, 690));
    w.step();
    // y went from 20 to 720 - 690 = 30, so moving up the screen gives a positive 10. The axis
    // below is a tenth of the pixel delta: 30 becomes 3.
    EXPECT_EQ(Input::mouseDelta(), Vector2(30, 10));
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3);
    // With no new move event the delta falls back to zero instead of keeping its last value.
    w.step();
    EXPECT_EQ(Input::mouseDelta(), Vector2(0));
}

TEST(InputSystem, TouchPhasesAndTheFirstFingerDrivesThePointer) {
    test::TestWorld w;
    w.inject(pointerEvent(InputEvent::Kind::Down, 10, 710, 0));
    w.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    w.inject(pointerEvent(InputEvent::Kind::Move, 20, 705, 0));
    w.inject(pointerEvent(InputEvent::Kind::Down, 500, 300, 1));
    w.step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // In y-up points the finger went from (10, 10) to (20, 15).
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vector2(10, 5));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    w.step();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    w.inject(pointerEvent(InputEvent::Kind::Up, 20, 705, 0));
    w.step();
    // A lifted finger stays listed for the frame of its release, so its end can be seen, and
    // leaves the list in the next.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    w.step();
    EXPECT_EQ(Input::touchCount(), 1);
    // getTouch takes a place in the list, not a finger number: finger 1 is still down but now sits
    // at index 0.
    EXPECT_THROW(Input::getTouch(1), std::out_of_range);
}

TEST(InputSystem, BackKeyIsPressedOneFrameAndReleasedTheNext) {
    test::TestWorld w;
    // A single key event gives both the press and, one frame later, the release; no separate
    // release is injected.
    w.inject(test::keyEvent(InputEvent::Key::Back));
    w.step();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_FALSE(Input::backKeyUp());
    w.step();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());
    w.step();
    EXPECT_FALSE(Input::backKey() || Input::backKeyUp());
    EXPECT_FALSE(Input::gyroscopeAvailable());
}

TEST(InputSystem, FocusEventsReachBehavioursInTheSameFrame) {
    test::TestWorld w;
    w.loadSceneText(test::fixtureScene("engine/probe"));
    test::probeLog().clear();
    InputEvent lost;
    lost.kind = InputEvent::Kind::Focus;
    lost.focused = false;
    w.inject(lost);
    w.step();
    EXPECT_EQ(test::probeCalls({"blur", "focus"}), std::vector<std::string>{"a.blur"});
}

TEST(InputSystem, TapPressesAtTheObjectsCentreThenReleasesNextFrame) {
    test::TestWorld w;
    w.loadSceneText(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"class": "Camera"}]},
        {"name": "Target", "position": [2, 1, 0]}]})");
    w.inject(test::tapEvent("Target"));
    w.step();
    expectEdges({true, true, false}, "tap press");
    // The camera looks at the origin, which falls on the screen centre (640, 360). At 72 pixels
    // per unit, 720 pixels for 10 units of height, the target at (2, 1) lands on (784, 432).
    EXPECT_NEAR(Input::mousePosition().x, 640 + 2 * 72, 1e-3);
    EXPECT_NEAR(Input::mousePosition().y, 360 + 72, 1e-3);
    w.step();
    expectEdges({false, false, true}, "tap release");
    // A tap on a name that is not found is logged and the frame goes on.
    w.inject(test::tapEvent("Nobody"));
    w.step();
    EXPECT_TRUE(w.logContains("no active object named 'Nobody'"));
}

}  // namespace
}  // namespace rc
