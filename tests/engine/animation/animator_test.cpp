/*
 * Drives an Animator through the "lamp" fixture controller and checks what its states, clips,
 * events and state behaviours do to a small scene. The test classes are registered under the names
 * that the scene and controller text use, and the fixture then loads Lamp with its children Arm
 * and Bulb. Tests set parameters, step whole frames of 1/60 s, and read the result from the
 * transforms, the probe components, the world's log or hookLog(). That last log is shared by the
 * whole process, so the fixture empties it for each test. The last two tests use no lamp and cover
 * controllers that cannot be read or contain errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/engine/tintable.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// A function-local static is built on first use, so the log exists whenever a hook first writes to
// it, whatever the order in which globals are initialised.
std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes a line to hookLog() when its state is entered or left. The label comes from the
// controller's "label" field, so one class can stand in several states and still be told apart in
// the log.
class TestHook : public StateMachineBehaviour {
public:
    std::string label;
    void onStateEnter(Animator& a) override {
        hookLog().push_back("enter " + label + " on " + a.name());
    }
    void onStateExit(Animator&) override { hookLog().push_back("exit " + label); }
};

// Stores the tint it is given, which lets a colour track be checked on an object that draws
// nothing.
class TintProbe : public Behaviour, public Tintable {
public:
    Color color;
    Color tint() const override { return color; }
    void setTint(const Color& c) override { color = c; }
};

// Target for clip events: Ping counts the calls, and Add sums its argument, so a lost or altered
// argument shows in the total.
class Receiver : public Behaviour {
public:
    int pings = 0;
    int added = 0;
    void Ping() { ++pings; }
    void Add(int n) { added += n; }
};

// The initialiser runs for its side effect: the classes are registered during static
// initialisation, before a test loads a scene that names them. The bool merely gives the lambda
// something to initialise.
const bool registered = [] {
    registerStateBehaviour<TestHook>(
        "TestHook", [](StateBehaviourBuilder<TestHook>& c) { c.field("label", &TestHook::label); });
    registerClass<TintProbe>("TintProbe", [](ClassBuilder<TintProbe>&) {});
    // Both methods are registered as operations, since clip events call them by name.
    return registerClass<Receiver>("Receiver", [](ClassBuilder<Receiver>& c) {
        c.operation("Ping", &Receiver::Ping).operation("Add", &Receiver::Add);
    });
}();

constexpr const char* lampScene = R"({"objects": [
  {"name": "Lamp", "components": [{"class": "Animator", "fields": {"controller": "lamp"}},
                                  {"class": "TintProbe"}, {"class": "Receiver"}],
   "children": [{"name": "Arm", "children": [{"name": "Bulb"}]}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : t(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content") {
        // Cleared before the scene loads, so lines of an earlier test are gone while anything
        // heard from this scene onwards is kept.
        hookLog().clear();
        t.loadSceneText(lampScene);
        lamp = t.object("Lamp");
        animator = lamp->getComponent<Animator>();
    }

    Vector3 arm() const { return t.object("Arm")->transform().localPosition(); }
    int pings() const { return lamp->getComponent<Receiver>()->pings; }

    TestWorld t;
    // Both pointers are looked up in the scene of `t` and own nothing.
    GameObject* lamp = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndStartAtTheirInitialValues) {
    EXPECT_FALSE(animator->getBool("on"));
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.25f);
    animator->setBool("on", true);
    animator->setInteger("count", 7);
    animator->setFloat("speed", 0.4f);
    EXPECT_TRUE(animator->getBool("on"));
    EXPECT_EQ(animator->getInteger("count"), 7);
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.4f);
}

TEST_F(AnimatorTest, AnUnknownOrMistypedParameterIsLoggedOnceAndChangesNothing) {
    animator->setBool("missing", true);
    animator->setBool("missing", true);
    animator->setInteger("on", 1);
    EXPECT_FALSE(animator->getBool("on"));
    EXPECT_EQ(animator->getInteger("missing"), 0);
    EXPECT_TRUE(t.logContains("animators/lamp.json has no parameter 'missing'"));
    EXPECT_TRUE(t.logContains("has no int parameter 'on'"));
    int lines = 0;
    // Adds 1 for each line that names the parameter. Two sets and one get have used 'missing' by
    // now, yet just one line may be there.
    for (const auto& line : t.log()) lines += line.find("'missing'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, ConditionsOnEachKindOfParameterChooseTheState) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(Animator&);
        const char* state;
    };
    // The pairs fix the comparisons as strict: a count of 3 leads to "Many" but 2 does not, and a
    // speed of 0.75 leads to "Fast" but 0.5 does not.
    const Case cases[] = {
        {"bool true", [](Animator& a) { a.setBool("on", true); }, "On"},
        {"trigger", [](Animator& a) { a.setTrigger("flash"); }, "Flash"},
        {"int above", [](Animator& a) { a.setInteger("count", 3); }, "Many"},
        {"int not above", [](Animator& a) { a.setInteger("count", 2); }, "Off"},
        {"int below", [](Animator& a) { a.setInteger("count", -1); }, "Lost"},
        {"float above", [](Animator& a) { a.setFloat("speed", 0.75f); }, "Fast"},
        {"float not above", [](Animator& a) { a.setFloat("speed", 0.5f); }, "Off"},
        {"reset trigger",
         [](Animator& a) {
             a.setTrigger("flash");
             a.resetTrigger("flash");
         },
         "Off"},
    };
    for (const auto& c : cases) {
        // A new world for each case, because parameters and the current state would otherwise
        // carry over into the next one.
        TestWorld w(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content");
        w.loadSceneText(lampScene);
        auto* a = w.object("Lamp")->getComponent<Animator>();
        // Lets the animator settle in its default state, so that the one frame after c.set() shows
        // the effect of that parameter alone.
        w.step();
        ASSERT_EQ(a->currentState(), "Off") << c.name;
        c.set(*a);
        w.step();
        EXPECT_EQ(a->currentState(), c.state) << c.name;
    }
}

TEST_F(AnimatorTest, BoolConditionsTestFalseAndIntEquality) {
    animator->setBool("on", true);
    t.step();
    animator->setBool("on", false);
    t.step();
    EXPECT_EQ(animator->currentState(), "Off");
    animator->setInteger("count", 5);
    t.step();
    EXPECT_EQ(animator->currentState(), "Many");
    // 1 is too low to enter "Many" but does not lead out of it either: the way back asks for
    // exactly 0, so leaving is not simply the entry condition reversed.
    animator->setInteger("count", 1);
    t.step();
    EXPECT_EQ(animator->currentState(), "Many");
    animator->setInteger("count", 0);
    t.step();
    EXPECT_EQ(animator->currentState(), "Off");
}

TEST_F(AnimatorTest, ATakenTriggerIsUsedUpAndTheExitTimeLeadsBack) {
    animator->setTrigger("flash");
    t.step();
    EXPECT_EQ(animator->currentState(), "Flash");
    // Two loops of a 0.5 s clip at speed 2 take half a second.
    t.stepSeconds(0.5);
    // stepSeconds(0.5) covers the two loops, and one more frame leaves room for the exit-time
    // transition to be taken.
    t.step();
    EXPECT_EQ(animator->currentState(), "Off");
    // Had the trigger stayed set, the animator would go back to "Flash" during these frames.
    t.step(30);
    EXPECT_EQ(animator->currentState(), "Off");
}

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExitInOrder) {
    t.step();
    animator->setBool("on", true);
    t.step();
    animator->setBool("on", false);
    t.step();
    // The old state's exit comes before the new state's enter, and the default state reports its
    // own entry on the first frame.
    EXPECT_EQ(hookLog(),
              (std::vector<std::string>{"enter off on Lamp", "exit off", "enter on on Lamp",
                                        "exit on", "enter off on Lamp"}));
}

TEST_F(AnimatorTest, AClipMovesTurnsScalesRecoloursAndDeactivates) {
    animator->setBool("on", true);
    t.step(30);  // half of the one-second clip
    // The arm travels from 0 to 2 in x and from 0 to 4 in y over 60 frames. One frame is worth
    // about 0.033 and 0.067, so the tolerances allow a single frame of difference.
    EXPECT_NEAR(arm().x, 1.0f, 0.05f);
    EXPECT_NEAR(arm().y, 2.0f, 0.1f);
    EXPECT_FALSE(t.object("Bulb")->activeSelf());
    t.step(40);  // past the end: the last keys hold
    EXPECT_EQ(arm(), Vector3(2, 4, 0));
    EXPECT_EQ(lamp->getComponent<TintProbe>()->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(lamp->transform().localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_EQ(lamp->transform().localScale(), Vector3(3, 1, 1));
    // The time runs on past 1 although the pose holds at the last keys: 30 + 40 frames of a
    // one-second clip give 70/60. The frame that enters the state counts as well.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 70.0f / 60.0f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheClipAndTheTransitions) {
    animator->setBool("on", true);
    t.step(15);
    const Vector3 before = arm();
    t.setTimeScale(0);
    // The parameter changes at once even while time stands still. The transition waits for the
    // first frame with time running, which is why one step is enough below.
    animator->setBool("on", false);
    t.step(30);
    EXPECT_EQ(arm(), before);
    EXPECT_EQ(animator->currentState(), "On");
    t.setTimeScale(1);
    t.step();
    EXPECT_EQ(animator->currentState(), "Off");
}

TEST_F(AnimatorTest, AnUnscaledAnimatorRunsWhileTimeIsStopped) {
    // With this flag the animator follows real frame time, so 30 frames bring the arm halfway
    // despite a time scale of 0.
    animator->unscaledTime = true;
    t.setTimeScale(0);
    animator->setBool("on", true);
    t.step(30);
    EXPECT_EQ(animator->currentState(), "On");
    EXPECT_NEAR(arm().x, 1.0f, 0.05f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndResumes) {
    animator->setBool("on", true);
    t.step(15);
    const Vector3 held = arm();
    animator->setEnabled(false);
    t.step(30);
    EXPECT_EQ(arm(), held);
    animator->setEnabled(true);
    t.step(15);
    // 15 frames before the pause and 15 after it make half the clip, hence x near 1. A restart on
    // enabling would give about 0.5, and counting the disabled frames would give 2.
    EXPECT_NEAR(arm().x, 1.0f, 0.05f);
}

TEST_F(AnimatorTest, EventsCallTheObjectsOperationsOncePerPass) {
    animator->setBool("on", true);
    // The event falls between frame 14 and frame 16, about a quarter of a second into the clip.
    t.step(14);
    EXPECT_EQ(pings(), 0);
    t.step(2);
    EXPECT_EQ(pings(), 1);
    // This goes to frame 76, past the end of the one-second clip. The count stays at 1 because
    // this clip does not loop.
    t.step(60);
    EXPECT_EQ(pings(), 1);
    EXPECT_EQ(lamp->getComponent<Receiver>()->added, 5);
}

TEST_F(AnimatorTest, EventsOfALoopingClipRepeatFromTheStateEntry) {
    animator->setTrigger("flash");
    t.step();
    // The event sits at the start of the clip, so entering the state already fires it.
    EXPECT_EQ(pings(), 1);
    t.step(15);  // one loop of 0.5 s at speed 2
    EXPECT_EQ(pings(), 2);
}

TEST_F(AnimatorTest, MissingTargetsAndReceiversAreLoggedAndSkipped) {
    // A count of -1 leads to "Lost", whose clip names a child that does not exist and an operation
    // no component offers. The state is still entered and the frames go on.
    animator->setInteger("count", -1);
    t.step(10);
    EXPECT_EQ(animator->currentState(), "Lost");
    EXPECT_TRUE(t.logContains("animates 'Nowhere', which is not below the object"));
    EXPECT_TRUE(t.logContains("event 'Unheard' of clip 'lost' has no receiver"));
}

TEST_F(AnimatorTest, AnAnimatorMadeInCodeReadsItsControllerAtFirstUse) {
    auto* made = GameObject::create("Made")->addComponent<Animator>();
    made->controller = "lamp";
    // No frame has run yet, so the controller has to be read by this call for "on" to be a known
    // parameter.
    made->setBool("on", true);
    t.step();
    EXPECT_EQ(made->currentState(), "On");
}

// Sets the lamp's bool in lateUpdate: the animator must see it in the same frame.
class LateSwitch : public Behaviour {
public:
    void lateUpdate() override {
        GameObject::find("Lamp")->getComponent<Animator>()->setBool("on", true);
    }
};

const bool lateRegistered =
    registerClass<LateSwitch>("LateSwitch", [](ClassBuilder<LateSwitch>&) {});

TEST_F(AnimatorTest, AnimatorsAdvanceAfterLateUpdateInTheSameFrame) {
    GameObject::create("Switch")->addComponent<LateSwitch>();
    t.step();
    EXPECT_EQ(animator->currentState(), "On");
}

TEST(AnimatorController, AMissingOrBrokenControllerRefusesTheScene) {
    TestWorld t(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content");
    std::string all;
    // Both faults stand in one scene: the error in the first object must not hide the one in the
    // second.
    for (const auto& e : t.errorsOf(R"({"objects": [
      {"name": "A", "components": [{"class": "Animator", "fields": {"controller": "absent"}}]},
      {"name": "B", "components": [{"class": "Animator", "fields": {"controller": "broken"}}]}]})"))
        all += e.text() + "\n";
    EXPECT_NE(all.find("/objects/0/components/0: Animator: controller \"absent\" cannot be used"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("/objects/1/components/0: Animator: controller \"broken\" cannot be used"),
              std::string::npos)
        << all;
}

TEST(AnimatorController, AnAnimatorMadeInCodeWithABrokenControllerIsLoggedAndIdles) {
    TestWorld t(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content");
    auto* absent = GameObject::create("A")->addComponent<Animator>();
    absent->controller = "absent";
    // Without a scene load there is nothing to refuse, so the fault goes to the log while the
    // world keeps stepping.
    auto* broken = GameObject::create("B")->addComponent<Animator>();
    broken->controller = "broken";
    t.step(3);
    EXPECT_TRUE(t.logContains("cannot read the controller file"));
    EXPECT_TRUE(t.logContains("animators/broken.json: /transitions/0/to: no state \"Gone\""));
    EXPECT_EQ(broken->currentState(), "");
}

}  // namespace
}  // namespace rc::test
