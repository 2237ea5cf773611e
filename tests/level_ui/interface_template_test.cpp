/*
 * Checks that the interface template holds what the level code relies on, then that the interface
 * works inside a level. The fixture gets the template's root object; one test walks the reflected
 * fields of its InGameUI component, the other reaches children by index. The last two tests load a
 * whole level and drive it with taps and through the game manager's clock.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level/game_manager.h"
#include "level_ui/hud.h"
#include "level_ui/in_game_ui.h"
#include "platform/animation.h"
#include "platform/ui.h"
#include "tests/kit/fixture.h"
#include "tests/kit/input_events.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Set at run time, or (the tutorial overlay) by the level that has one.
const std::set<std::string> unsetOnTheTemplate = {
    "gameManager",        "soundcontrol", "HintBulb",      "Hint",
    "shoot_collider_obj", "StarCamera",   "TempCamObject", "help",
};

// Casts by the field's kind, so `value` must point to a field or array element of that same kind.
// Kinds that are neither references nor assets count as set, since none of their values marks a
// gap.
bool isSet(const FieldInfo& f, void* value) {
    switch (f.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return static_cast<RefBase*>(value)->alive();
        case FieldKind::Asset:
            return !static_cast<AssetRef*>(value)->empty();
        default:
            return true;
    }
}

// Follows child indices downwards: {21, 0, 5} is child 5 of child 0 of child 21. A missing child
// turns `parent` into null and the next turn returns it, so callers need to test only the result.
GameObject* childAt(GameObject* parent, std::initializer_list<int> path) {
    for (int index : path) {
        if (!parent) return nullptr;
        Transform* child = parent->transform().getChild(index);
        parent = child ? &child->gameObject() : nullptr;
    }
    return parent;
}

struct InterfaceTemplate : ::testing::Test {
    TestWorld world;
    GameObject* root = nullptr;
    void SetUp() override {
        ContentErrors errors;
        root = world.content().templateRoot("InGameUI", errors, "test", "");
        // Content errors are reported one by one and don't stop the set-up; a null root does, and
        // then the test body doesn't run.
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        ASSERT_NE(root, nullptr);
    }
};

TEST_F(InterfaceTemplate, SetsEveryReferenceOfTheInterface) {
    auto* ui = root->getComponent<InGameUI>();
    ASSERT_NE(ui, nullptr);
    for (const FieldInfo& f : ui->classInfo().fields) {
        if (unsetOnTheTemplate.contains(f.name)) continue;
        void* value = f.address(*ui);
        if (!f.array) {
            EXPECT_TRUE(isSet(f, value)) << f.name;
            continue;
        }
        // An empty array would pass the loop below unchecked, so its length is tested first.
        EXPECT_GT(f.count(value), 0u) << f.name;
        for (std::size_t i = 0; i < f.count(value); ++i)
            EXPECT_TRUE(isSet(f, f.element(value, i))) << f.name << "[" << i << "]";
    }
    // Least lengths for arrays, since the walk above accepts any array with at least one set
    // element. Longer arrays pass too.
    const std::pair<const char*, std::size_t> sizes[] = {
        {"StarsCongrates", 5},
        {"ShineBar", 11},
        {"BossesBox", 13},
        {"Gidnap", 2},
        {"Lasers", 6},
        {"soundOnOff", 2},
        {"CoinsRecievedText", 2},
        {"Diamonds_Received", 2},
        {"HomeBtnMain", 3},
        {"HomeFirstTimeBtn", 3},
    };
    for (const auto& [name, size] : sizes) {
        const FieldInfo* f = ui->classInfo().field(name);
        // A name that matches no field stops the test here, before `f` is dereferenced.
        ASSERT_NE(f, nullptr) << name;
        EXPECT_GE(f->count(f->address(*ui)), size) << name;
    }
    for (const auto* animated : {&ui->Clock, &ui->shoothelphand, &ui->Next_Main})
        EXPECT_NE((*animated)->getComponent<Animator>(), nullptr) << (*animated)->name();
    EXPECT_NE(ui->RemTimeText->gameObject().getComponent<Animator>(), nullptr);
}

TEST_F(InterfaceTemplate, HasTheChildrenThatTheRulesAddressByPosition) {
    // Only the existence of a child is checked, not which object it is, so reordering siblings in
    // the template can still go unnoticed.
    for (int index : {23, 28, 29}) EXPECT_NE(childAt(root, {index}), nullptr) << index;
    EXPECT_NE(childAt(root, {0, 3}), nullptr) << "the moving cannon's control";
    for (int index = 5; index <= 20; ++index)
        EXPECT_NE(childAt(root, {21, 0, index}), nullptr) << "boss group child " << index;
    for (int index = 0; index <= 12; ++index)
        EXPECT_NE(childAt(root, {21, 0, 9, index}), nullptr) << "boss portrait " << index;
    for (int index = 0; index <= 1; ++index)
        EXPECT_NE(childAt(root, {10, 14, index}), nullptr) << "walking help " << index;

    auto* hud = root->getComponentInChildren<HUD>(true);
    ASSERT_NE(hud, nullptr);
    for (int index : {1, 2}) EXPECT_NE(childAt(&hud->gameObject(), {index}), nullptr) << index;
    EXPECT_NE(childAt(&hud->gameObject(), {3, 0}), nullptr);
    EXPECT_TRUE(hud->MoveSlider);
}

// A level on the real interface, as the level controller builds it.
const std::string level = fixtureScene("level/game_level");

TEST(InterfaceOfALevel, ItsPauseAndResumeButtonsWork) {
    TestWorld world;
    world.loadSceneText(level, "Level5", 7);
    world.stepSeconds(0.6);
    world.inject(tapEvent("Pause Button"));
    world.stepSeconds(0.2);
    EXPECT_TRUE(InGameUI::instance->PauseUi->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    world.inject(tapEvent("Resume Button"));
    // Two frames are enough for the resume tap to act, even though it arrives at time scale 0.
    world.step(2);
    EXPECT_FALSE(InGameUI::instance->PauseUi->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(InterfaceOfALevel, TheRemainingTimeStaysRedWhileItsWarningPlays) {
    TestWorld world;
    world.loadSceneText(level, "Level5", 7);
    world.step();
    // 10.5 s less the 4 s stepped leaves about 6.5 s, shown as "6". The half second keeps small
    // frame-time errors from changing the digit.
    GameManager::instance->totalTime = 10.5f;
    world.stepSeconds(4);
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(InGameUI::instance->RemTimeText->color, red);
    EXPECT_EQ(InGameUI::instance->RemTimeText->text, "6");
    EXPECT_FALSE(world.logContains("Animator on")) << "both warnings know the trigger \"time\"";
}

}  // namespace
}  // namespace rc::test
