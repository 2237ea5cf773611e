/*
 * Injects pointer and key events into a test world and checks which interface elements answer, and
 * in what order. PointerProbe's callbacks append the object's name and the event to the one list
 * behind heard(), which outlives each test, so a test clears it before the input it checks. The
 * buttons from buttons() also bind onClick to the probe's Clicked operation, which puts the
 * button's own click in the same list as the raw pointer events. The slider tests collect the
 * values handed to a listener instead. An injected event takes effect in the step() that follows
 * it.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

std::vector<std::string>& heard() {
    static std::vector<std::string> calls;
    return calls;
}

class PointerProbe : public Behaviour {
public:
    void onPointerDown(const PointerEventData&) override { heard().push_back(name() + ".down"); }
    void onPointerUp(const PointerEventData&) override { heard().push_back(name() + ".up"); }
    void onPointerClick(const PointerEventData&) override { heard().push_back(name() + ".click"); }
    void onDrag(const PointerEventData& e) override {
        // The cast drops the fraction, so a move from x 640 to 1000 is logged as ".drag 360".
        heard().push_back(name() + ".drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    // Reached through a button's onClick binding, unlike ".click", which comes from the pointer
    // event itself. A button that is not interactable therefore logs ".click" without ".Clicked".
    void Clicked() { heard().push_back(name() + ".Clicked"); }
};

// The initializer runs at program start, before a test loads a scene naming this class; the
// operation's name must match the "op" in the scene text.
const bool registered = registerClass<PointerProbe>(
    "PointerProbe",
    [](ClassBuilder<PointerProbe>& c) { c.operation("Clicked", &PointerProbe::Clicked); });

// Two buttons at the screen's centre; Top is drawn later, so it covers Bottom.
std::string buttons(bool topInteractable) {
    // Both buttons are centred at x 640: Bottom spans 490 to 790 and Top 590 to 690. So x 640 lies
    // over both, 520 over Bottom alone and 900 over neither. Label sits on Top, with no probe of
    // its own.
    return std::string(R"({"objects": [{"name": "UI", "layer": 5,
        "components": [{"class": "Canvas"}], "children": [
        {"name": "Bottom", "id": "bottom", "layer": 5, "components": [
            {"class": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
            {"class": "Image"}, {"class": "PointerProbe"},
            {"class": "Button", "fields": {"onClick": [
                {"target": {"ref": "bottom"}, "class": "PointerProbe", "op": "Clicked"}]}}]},
        {"name": "Top", "id": "top", "layer": 5, "components": [
            {"class": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            {"class": "Image"}, {"class": "PointerProbe"},
            {"class": "Button", "fields": {"interactable": )") +
           (topInteractable ? "true" : "false") + R"(, "onClick": [
                {"target": {"ref": "top"}, "class": "PointerProbe", "op": "Clicked"}]}}],
            "children": [{"name": "Label", "layer": 5, "components": [
                {"class": "RectTransform", "fields": {"sizeDelta": [80, 40]}},
                {"class": "Text", "fields": {"text": "Shoot"}}]}]}]}]})";
}

// Press and release get a step each, so they are handled in separate frames at the same point.
void clickAt(test::TestWorld& w, float x, float y) {
    w.inject(test::pointerEvent(InputEvent::Kind::Down, x, y));
    w.step();
    w.inject(test::pointerEvent(InputEvent::Kind::Up, x, y));
    w.step();
}

// At x 640 the topmost hit is Top's child Label, yet the events are expected at Top: a press on a
// plain child reaches the control that holds it, and nothing goes on to Bottom.
TEST(PointerRouting, OnlyTheTopmostElementIsClicked) {
    struct Case {
        bool topInteractable;
        float x;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, 640, {"Top.down", "Top.up", "Top.click", "Top.Clicked"}},
        // A control that is not interactable still covers what lies beneath it.
        {false, 640, {"Top.down", "Top.up", "Top.click"}},
        {true, 520, {"Bottom.down", "Bottom.up", "Bottom.click", "Bottom.Clicked"}},
        {true, 900, {}},
    };
    for (const auto& c : cases) {
        test::TestWorld w;
        w.loadSceneText(buttons(c.topInteractable));
        heard().clear();
        clickAt(w, c.x, 360);
        EXPECT_EQ(heard(), c.calls) << c.topInteractable << " at " << c.x;
    }
}

// x 1000 is off both buttons. The pressed element still gets the drag, with delta 1000 - 640 =
// 360, and the release, but neither the click nor the bound call.
TEST(PointerRouting, ReleaseElsewhereIsNoClickAndDragGoesToThePressedElement) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    heard().clear();
    w.inject(test::pointerEvent(InputEvent::Kind::Down, 640, 360));
    w.step();
    w.inject(test::pointerEvent(InputEvent::Kind::Move, 1000, 360));
    w.step();
    w.inject(test::pointerEvent(InputEvent::Kind::Up, 1000, 360));
    w.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"Top.down", "Top.drag 360", "Top.up"}));
}

TEST(PointerRouting, TapsInFollowingFramesEachClick) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    heard().clear();
    const InputEvent tap = test::tapEvent("Top");
    w.inject(tap);
    w.step();
    // The first tap's release and the second's press fall in this frame.
    w.inject(tap);
    // Two steps are needed: the first handles the old release and the new press, the second the
    // new release, which completes the second click.
    w.step(2);
    const std::vector<std::string> once{"Top.down", "Top.up", "Top.click", "Top.Clicked"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(heard(), twice);
}

TEST(PointerRouting, RaycastListsHitsTopmostFirstWithTheirLayer) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    const auto hits = EventSystem::raycastAll({640, 360});
    // Label, Top and Bottom all lie under the centre. ASSERT rather than EXPECT, because the lines
    // below index into the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Label");
    EXPECT_EQ(hits[2].gameObject->name(), "Bottom");
    EXPECT_EQ(hits[0].layer, uiLayer);
    EXPECT_TRUE(EventSystem::raycastAll({10, 10}).empty());
}

TEST(PointerRouting, ButtonListenersRunAfterBoundCalls) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    heard().clear();
    auto* button = w.object("Top")->getComponent<Button>();
    button->addListener([] { heard().push_back("listener"); });
    clickAt(w, 640, 360);
    // The click also logs "Top.Clicked" from the onClick binding, so the listener's entry being
    // last shows that it ran after the bound call.
    EXPECT_EQ(heard().back(), "listener");
    button->interactable = false;
    heard().clear();
    // A direct call involves no pointer, so the button itself must honour interactable: neither
    // the binding nor the listener may run.
    button->click();
    EXPECT_TRUE(heard().empty());
}

TEST(PointerRouting, SpaceClicksTheShownButtonsWithThatShortcut) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    w.object("Top")->getComponent<Button>()->shortcut = "space";
    heard().clear();
    const InputEvent space = test::keyEvent(InputEvent::Key::Space);
    w.inject(space);
    w.step(2);
    // Only the bound call is logged: a shortcut clicks the button without sending down, up or
    // click events to its object.
    EXPECT_EQ(heard(), std::vector<std::string>{"Top.Clicked"});
    w.object("Top")->setActive(false);
    w.inject(space);
    w.step();
    // The list was not cleared, so a size of one means the second key press added nothing once Top
    // was switched off.
    EXPECT_EQ(heard().size(), 1u);
}

TEST(PointerRouting, SpaceDoesNotReachAButtonThatSomethingCovers) {
    test::TestWorld w;
    w.loadSceneText(buttons(true));
    w.object("Bottom")->getComponent<Button>()->shortcut = "space";
    const InputEvent space = test::keyEvent(InputEvent::Key::Space);
    heard().clear();
    w.inject(space);
    w.step(2);
    EXPECT_TRUE(heard().empty()) << "Top covers the centre of Bottom";

    // With Top gone the centre of Bottom is uncovered, and the same key now clicks it.
    w.object("Top")->setActive(false);
    w.inject(space);
    w.step(2);
    EXPECT_EQ(heard(), std::vector<std::string>{"Bottom.Clicked"});
}

TEST(Slider, FollowsThePointerAndTellsListeners) {
    test::TestWorld w;
    w.loadSceneText(R"({"objects": [{"name": "UI", "components": [{"class": "Canvas"}],
        "children": [{"name": "Move", "components": [
            {"class": "RectTransform", "fields": {"sizeDelta": [400, 40]}},
            {"class": "Image"},
            {"class": "Slider", "fields": {"minValue": -1, "maxValue": 1, "value": 5}}]}]}]})");
    w.step();
    auto* slider = w.object("Move")->getComponent<Slider>();
    // The scene asks for 5, beyond maxValue, and the slider must hold it to 1.
    EXPECT_FLOAT_EQ(slider->value, 1);
    std::vector<float> told;
    slider->addListener([&](float v) { told.push_back(v); });
    // The slider spans x 440..840 on the screen.
    w.inject(test::pointerEvent(InputEvent::Kind::Down, 540, 360));
    w.step();
    w.inject(test::pointerEvent(InputEvent::Kind::Move, 740, 360));
    w.step();
    w.inject(test::pointerEvent(InputEvent::Kind::Move, 2000, 360));
    w.step();
    // x 540 is 100 of 400 along, a quarter, so -1 + 0.25 * 2 = -0.5; 740 is three quarters, so
    // 0.5; 2000 is past the end and is held at 1.
    EXPECT_EQ(told, (std::vector<float>{-0.5f, 0.5f, 1}));
    // The pointer is still down here. The move to 440 would give -1, so an unchanged 1 shows that
    // a drag already under way stops having effect too.
    slider->interactable = false;
    w.inject(test::pointerEvent(InputEvent::Kind::Move, 440, 360));
    w.step();
    EXPECT_FLOAT_EQ(slider->value, 1);
}

TEST(Slider, AVerticalSliderFollowsThePointerUpAndDown) {
    test::TestWorld w;
    // Pointer y counts down from the top of a 720-point screen. 460 is thus 260 from the bottom, a
    // quarter up the slider: -0.5 for bottomToTop and 0.5 for topToBottom. 260 is three quarters
    // up and gives the opposite signs.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"bottomToTop", {-0.5f, 0.5f}},
        {"topToBottom", {0.5f, -0.5f}},
    };
    for (const auto& [direction, expected] : cases) {
        w.loadSceneText(
            std::string(R"({"objects": [{"name": "UI", "components": [{"class": "Canvas"}],
            "children": [{"name": "Move", "components": [
                {"class": "RectTransform", "fields": {"sizeDelta": [40, 400]}},
                {"class": "Image"},
                {"class": "Slider", "fields": {"minValue": -1, "maxValue": 1,
                                               "direction": ")") +
            direction + R"("}}]}]}]})");
        w.step();
        auto* slider = w.object("Move")->getComponent<Slider>();
        std::vector<float> told;
        slider->addListener([&](float v) { told.push_back(v); });
        // The slider spans y 160..560 from the bottom, 160..560 from the top too.
        w.inject(test::pointerEvent(InputEvent::Kind::Down, 640, 460));
        w.step();
        w.inject(test::pointerEvent(InputEvent::Kind::Move, 640, 260));
        w.step();
        // Both cases share one world, so the press is ended before the next scene is loaded.
        w.inject(test::pointerEvent(InputEvent::Kind::Up, 640, 260));
        w.step();
        EXPECT_EQ(told, expected) << direction;
    }
    // A direction outside the known names must be reported as a content error rather than replaced
    // by a default.
    EXPECT_NE(w.errorsOf(R"({"objects": [{"components": [{"class": "Slider",
        "fields": {"direction": "sideways"}}]}]})")
                  .front()
                  .text()
                  .find("unknown direction"),
              std::string::npos);
}

}  // namespace
}  // namespace rc
