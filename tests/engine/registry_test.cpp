/*
 * Checks that class-wide members can be reset together, that operations are called by name with an
 * argument of the right type, and that calls bound in scene content are checked on loading and run
 * later. Counted is the class acted on: its statics show whether a reset happened, and its text
 * shows whether a call arrived. Bound calls travel from the JSON into the Binder's onClick list,
 * and invoke passes them on to the target's components.
 */
#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// A behaviour with class-wide members, as the game's controllers have.
class Counted : public Behaviour {
public:
    static inline int made = 0;
    static inline Ref<Counted> instance;
    std::string said;
    // Runs within addComponent, so the first test can expect a count of 1 without stepping the
    // world.
    void awake() override {
        ++made;
        instance = this;
    }
    void Say(std::string text) { said = std::move(text); }
    // Has no effect; its bool parameter is there to be offered a float that must not fit.
    void Flag(bool) {}
};

const bool registered = registerClass<Counted>("Counted", [](ClassBuilder<Counted>& c) {
    c.operation("Say", &Counted::Say).operation("Flag", &Counted::Flag);
    // A static member added to Counted must be cleared here too, or its value would survive the
    // reset.
    c.statics([] {
        Counted::made = 0;
        Counted::instance = {};
    });
});

TEST(Registry, OneCallResetsEveryClassWideMember) {
    TestWorld t;
    GameObject::create("A")->addComponent<Counted>();
    EXPECT_EQ(Counted::made, 1);
    EXPECT_TRUE(Counted::instance);
    Registry::resetAllStatics();
    EXPECT_EQ(Counted::made, 0);
    EXPECT_FALSE(Counted::instance);
}

TEST(Registry, OperationsAreCalledByNameWithTheirArgument) {
    TestWorld t;
    auto* c = GameObject::create("A")->addComponent<Counted>();
    EXPECT_TRUE(Registry::call(*c, "Say", std::string("hello")));
    EXPECT_EQ(c->said, "hello");
    // In order: a number for a text, no argument where one is needed, a float for a bool, and an
    // unknown name.
    const std::pair<const char*, OpArg> refused[] = {
        {"Say", OpArg{3}}, {"Say", OpArg{}}, {"Flag", OpArg{1.5f}}, {"Nope", OpArg{}}};
    for (const auto& [op, arg] : refused) EXPECT_FALSE(Registry::call(*c, op, arg)) << op;
    EXPECT_TRUE(t.logContains("Counted has no operation 'Nope'"));
    EXPECT_TRUE(t.logContains("Counted.Say: the argument does not fit"));
}

TEST(Registry, BoundCallsFromContentReachTheirTargetAndSkipTheGone) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Target", "id": "target", "components": [{"class": "Probe"}, {"class": "Counted"}]},
        {"name": "Button", "components": [{"class": "Binder", "fields": {"onClick": [
            {"target": {"ref": "target"}, "class": "Probe", "op": "Add", "arg": 5},
            {"target": {"ref": "target"}, "class": "Counted", "op": "Say", "arg": "hi"}]}}]}]})");
    auto& list = t.field<CallList>(t.object("Button"), "Binder", "onClick");
    list.invoke();
    EXPECT_EQ(t.object("Target")->getComponent<Probe>()->counter, 5);
    EXPECT_EQ(t.object("Target")->getComponent<Counted>()->said, "hi");
    GameObject::destroy(t.object("Target"));
    t.step();
    // The list belongs to the Button, so it is still there when its target has gone; both calls
    // must then be passed over quietly.
    list.invoke();
    EXPECT_FALSE(t.logContains("error"));
}

TEST(Registry, BoundCallsAreCheckedWhenTheContentLoads) {
    TestWorld t;
    // Each text completes a call object after its target. In the last case the class, operation
    // and argument are all fine, but the Target carries only a Probe.
    const std::pair<const char*, const char*> cases[] = {
        {R"("class": "Probe", "op": "Add", "arg": "five")", "the argument does not fit Probe.Add"},
        {R"("class": "Probe", "op": "Fly")", "Probe has no operation \"Fly\""},
        {R"("class": "Ghost", "op": "Add")", "unknown behaviour class \"Ghost\""},
        {R"("class": "Counted", "op": "Say", "arg": "x")", "\"Target\" has no Counted"},
    };
    for (const auto& [call, expected] : cases) {
        const std::string json = std::string(R"({"objects": [
            {"name": "Target", "id": "target", "components": [{"class": "Probe"}]},
            {"name": "Button", "components": [{"class": "Binder", "fields": {"onClick": [
                {"target": {"ref": "target"}, )") +
                                 call + "}]}}]}]}";
        std::string all;
        for (const auto& e : t.errorsOf(json)) all += e.text() + "\n";
        EXPECT_NE(all.find(expected), std::string::npos) << call << " gave " << all;
    }
}

}  // namespace
}  // namespace rc::test
