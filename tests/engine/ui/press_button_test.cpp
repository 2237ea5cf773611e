/*
 * Checks that a press button acts at the moment of the press and again when the hold ends, whether
 * by a release or by the button being switched off. arrow() builds a scene whose onPress and
 * onRelease bindings call HoldProbe, which logs to the list behind heard(). That list lasts across
 * tests, so each one clears it after loading its scene and then compares the whole list.
 */
#include "platform/ui/press_button.h"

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

// It overrides no pointer callbacks, so its entries can come only through the button's bindings.
class HoldProbe : public Behaviour {
public:
    void Pressed() { heard().push_back("pressed"); }
    void Released() { heard().push_back("released"); }
};

const bool registered = registerClass<HoldProbe>("HoldProbe", [](ClassBuilder<HoldProbe>& c) {
    c.operation("Pressed", &HoldProbe::Pressed).operation("Released", &HoldProbe::Released);
});

// An arrow button at the screen's centre, and a panel over it when `covered`.
std::string arrow(bool interactable, bool covered) {
    // Panel is in the scene in both variants and only its active flag changes. It follows Arrow
    // and is larger, 600x400 against 100x100, so when active it covers the whole button.
    return std::string(R"({"objects": [{"name": "UI", "layer": 5,
        "components": [{"class": "Canvas"}], "children": [
        {"name": "Arrow", "id": "arrow", "layer": 5, "components": [
            {"class": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            {"class": "Image"}, {"class": "HoldProbe"},
            {"class": "PressButton", "fields": {"interactable": )") +
           (interactable ? "true" : "false") + R"(,
                "onPress": [{"target": {"ref": "arrow"}, "class": "HoldProbe", "op": "Pressed"}],
                "onRelease": [{"target": {"ref": "arrow"}, "class": "HoldProbe",
                               "op": "Released"}]}}]},
        {"name": "Panel", "layer": 5, "active": )" +
           (covered ? "true" : "false") + R"(, "components": [
            {"class": "RectTransform", "fields": {"sizeDelta": [600, 400]}},
            {"class": "Image"}]}]}]})";
}

TEST(PressButton, ActsOnThePressAndOnItsReleaseWhereverThePointerEnds) {
    struct Case {
        const char* name;
        bool interactable;
        bool covered;
        float releaseX;
        std::vector<std::string> afterPress;
        std::vector<std::string> afterRelease;
    };
    // Arrow spans x 590 to 690, so a release at 1000 is well off it. The list is not cleared
    // between the two checks, which is why afterRelease repeats the press.
    const Case cases[] = {
        {"on the button", true, false, 640, {"pressed"}, {"pressed", "released"}},
        {"slid off before the release", true, false, 1000, {"pressed"}, {"pressed", "released"}},
        {"not interactable", false, false, 640, {}, {}},
        {"under a panel", true, true, 640, {}, {}},
    };
    for (const Case& c : cases) {
        test::TestWorld w;
        w.loadSceneText(arrow(c.interactable, c.covered));
        heard().clear();
        w.inject(test::pointerEvent(InputEvent::Kind::Down, 640, 360));
        w.step();
        EXPECT_EQ(heard(), c.afterPress) << c.name;
        // Where the press was refused, this release must stay silent as well: onRelease runs only
        // for a press that the button took.
        w.inject(test::pointerEvent(InputEvent::Kind::Up, c.releaseX, 360));
        w.step();
        EXPECT_EQ(heard(), c.afterRelease) << c.name;
    }
}

// A panel that hides a held button must not leave the figure walking behind it.
TEST(PressButton, SwitchingOffAHeldButtonReleasesItOnce) {
    test::TestWorld w;
    w.loadSceneText(arrow(true, false));
    heard().clear();
    w.inject(test::pointerEvent(InputEvent::Kind::Down, 640, 360));
    w.step();
    w.object("Arrow")->setActive(false);
    // Switching the button off has already ended the hold, so the real release must not log a
    // second "released".
    w.inject(test::pointerEvent(InputEvent::Kind::Up, 640, 360));
    w.step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"pressed", "released"}));
}

}  // namespace
}  // namespace rc
